#include "engine/async/TaskScheduler.h"

#include "engine/runtime/Runtime.h"

namespace engine {

TaskScheduler::TaskScheduler() : _runtime(Runtime::Require()), _inbox(std::make_shared<MainThreadInbox>()) {}

TaskScheduler::~TaskScheduler() {
    // Cancel first, then drop: the continuations the cancellations post never get a frame to run in.
    auto timers = std::move(_timers);
    for (auto& [due, state] : timers) state->TrySetCanceled();
    _inbox->Close();
}

TaskScheduler& TaskScheduler::Current() { return Runtime::Require().GetOrAddSystem<TaskScheduler>(); }

double TaskScheduler::Now() const { return _runtime.GetClock().MonotonicSeconds(); }

void TaskScheduler::AddTimer(double dueSeconds, std::shared_ptr<task_detail::TaskState<void>> state) {
    _timers.emplace(std::make_pair(dueSeconds, _nextTimer++), std::move(state));
}

void TaskScheduler::OnInput() {
    const double now = Now();
    // A little slack so a clock that moved in many small steps still meets a due time it reached.
    while (!_timers.empty() && _timers.begin()->first.first <= now + 1e-9) {
        auto state = std::move(_timers.begin()->second);
        _timers.erase(_timers.begin());
        state->TrySetResult({});
    }
}

}  // namespace engine
