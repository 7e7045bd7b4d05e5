/*
 * Makes a pending task whose state is shared with a timer on the current scheduler.
 */
#include "engine/async/Delay.h"

#include "engine/async/TaskScheduler.h"

namespace engine {

Task<> Delay(double seconds) {
    // Written as a negation so that NaN also completes at once.
    if (!(seconds > 0.0)) return Task<>::Completed();
    TaskScheduler& scheduler = TaskScheduler::Current();
    auto state = std::make_shared<task_detail::TaskState<void>>();
    scheduler.AddTimer(scheduler.Now() + seconds, state);
    return Task<>(std::move(state));
}

}  // namespace engine
