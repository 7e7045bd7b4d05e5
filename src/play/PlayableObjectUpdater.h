#pragma once

#include "core/singleton/Singleton.h"
#include "engine/runtime/Routine.h"

// The periodic update of the field: every IFieldObjectUpdateFrequency seconds, EvilUpdate on each active
// field object in registry order. Started by level-built; one loop runs however often level-built is heard,
// until the updater is disabled. Objects added during a pass wait for the next pass.
class PlayableObjectUpdater : public Singleton<PlayableObjectUpdater> {
public:
    PlayableObjectUpdater() = default;
    PlayableObjectUpdater(const PlayableObjectUpdater&) = default;

    void OnEnable() override;
    void OnDisable() override;

    // On level-built.
    void LaunchUpdater();
    bool Running() const { return static_cast<bool>(_loop); }
    // One pass over the active field objects; the loop's body.
    static void UpdateFieldObjects();

private:
    engine::Routine UpdateLoop();

    engine::RoutineHandle _loop;
};
