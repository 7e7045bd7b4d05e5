#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/async/MainThreadInbox.h"
#include "engine/async/TaskState.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class Runtime;

// The runtime's side of tasks: the inbox through which continuations reach the main thread, and the
// timers of Delay. Timers are checked once per frame before input, on the runtime's clock. At shutdown
// waiting delays are canceled and continuations that never got to run are dropped.
class TaskScheduler final : public RuntimeSystem {
public:
    TaskScheduler();
    ~TaskScheduler() override;

    // The scheduler of the running runtime, added on first use. Main thread only.
    static TaskScheduler& Current();

    const std::shared_ptr<MainThreadInbox>& Inbox() const { return _inbox; }
    // Completes state once the clock has reached dueSeconds (monotonic seconds of the runtime's clock).
    void AddTimer(double dueSeconds, std::shared_ptr<task_detail::TaskState<void>> state);
    double Now() const;

    void OnInput() override;

private:
    Runtime& _runtime;
    std::shared_ptr<MainThreadInbox> _inbox;
    // Ordered by due time, then by creation, so timers due together complete in the order they were made.
    std::map<std::pair<double, std::uint64_t>, std::shared_ptr<task_detail::TaskState<void>>> _timers;
    std::uint64_t _nextTimer = 0;
};

}  // namespace engine
