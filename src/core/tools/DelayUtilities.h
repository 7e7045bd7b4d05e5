#pragma once

#include "core/events/Delegate.h"
#include "core/singleton/Singleton.h"
#include "engine/runtime/Routine.h"

// The long-lived object that runs delayed actions (DelayUtilitiesStatic). Found in the scene or created by
// the singleton accessor, and then kept across scene loads, so a change of view never stops its routines.
class DelayUtilities : public Singleton<DelayUtilities> {
public:
    // Waits `delay` seconds of game time, then runs `action` once (not at all if its target is gone).
    static engine::Routine CoroutineActionLauncher(Delegate<void()> action, float delay);
};
