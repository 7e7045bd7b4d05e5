/*
 * Starts delayed actions as coroutines on the shared DelayUtilities object, reporting whether one
 * was started.
 */
#include "core/tools/DelayUtilitiesStatic.h"

#include "core/tools/DelayUtilities.h"
#include "engine/runtime/Debug.h"

bool DelayUtilitiesStatic::LaunchWithCoroutineDelay(Delegate<void()> action, float delay) {
    // This overload only discards the handle; the action runs even though nobody keeps it.
    engine::RoutineHandle ignored;
    return LaunchWithCoroutineDelay(std::move(action), ignored, delay);
}

bool DelayUtilitiesStatic::LaunchWithCoroutineDelay(Delegate<void()> action, engine::RoutineHandle& handle,
                                                    float delay) {
    DelayUtilities* runner = DelayUtilities::Instance();
    if (runner == nullptr) {
        engine::Debug::LogWarning(
            "DelayUtilitiesStatic: no DelayUtilities to run a delayed action; it is dropped");
        // Cleared so that a handle left from an earlier launch is not mistaken for this one.
        handle = {};
        return false;
    }
    handle = runner->StartCoroutine(DelayUtilities::CoroutineActionLauncher(std::move(action), delay));
    return static_cast<bool>(handle);
}
