#pragma once

#include <cstdint>
#include <stdexcept>

namespace engine {

enum class TaskStatus : std::uint8_t { Running, RanToCompletion, Faulted, Canceled };

// Thrown by awaiting (or reading the result of) a canceled task. A task is canceled when asked to be, or
// when whatever was to finish it is gone: an abandoned completion source, a delay or a coroutine still
// waiting when the runtime shuts down.
class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("The task was canceled") {}
};

}  // namespace engine
