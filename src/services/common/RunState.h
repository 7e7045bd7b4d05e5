#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"

namespace services {

// State that the platform's libraries keep in statics lives here instead: one value per running runtime,
// made on first use and dropped when the runtime shuts down, so runs (and tests) never share it.
template <class T>
class RunState final : public engine::RuntimeSystem {
public:
    T value{};
};

// The running runtime's T. Main thread only; throws without a runtime.
template <class T>
T& PerRun() {
    return engine::Runtime::Require().GetOrAddSystem<RunState<T>>().value;
}

}  // namespace services
