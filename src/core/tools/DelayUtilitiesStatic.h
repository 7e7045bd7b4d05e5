#pragma once

#include "core/events/Delegate.h"
#include "engine/runtime/Routine.h"

// Runs an action once after a delay in seconds of game time, on the DelayUtilities object. Several delayed
// actions run side by side, each on its own routine; one that throws ends only its own routine.
class DelayUtilitiesStatic {
public:
    // True when the delayed action was started; false (logged) when there is no DelayUtilities to run it,
    // as after the application began to quit.
    static bool LaunchWithCoroutineDelay(Delegate<void()> action, float delay);
    // The same, handing back the routine's handle: DelayUtilities::Instance()->StopCoroutine(handle) stops
    // it before the action runs.
    static bool LaunchWithCoroutineDelay(Delegate<void()> action, engine::RoutineHandle& handle, float delay);
};
