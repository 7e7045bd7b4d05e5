/*
 * Waits on a routine, then calls the action it owns.
 */
#include "core/tools/DelayUtilities.h"

engine::Routine DelayUtilities::CoroutineActionLauncher(Delegate<void()> action, float delay) {
    co_await engine::WaitForSeconds(delay);
    action();
}
