#pragma once

#include "core/singleton/Singleton.h"

// The game camera: it stands at the stage being played and, once a level is built, follows the player's
// stage. When the player has passed a stage it moves to the new one and asks the level builder to clear the
// passed stage ("CleareStageFromPlayableObjects" with the passed stage in "StageId").
class CameraKelvo : public Singleton<CameraKelvo> {
public:
    CameraKelvo() = default;
    CameraKelvo(const CameraKelvo&) = default;

    // Hears level-built while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // On level-built: stands at the level's first stage (the highest) and starts watching for stage changes.
    void OnLevelBuilt();
    void SubscribeChangeStageObserver();
    void UnsubscribeChangeStageObserver();
    // The handler of player-data-updated: when the player's stage differs from the camera's,
    // writes the camera's stage into "StageId", takes the new stage, moves to it and invokes the clearing.
    void ChangedStageObserver();

    int Stage() const { return _stage; }

private:
    void MoveToStage(int stage);

    int _stage = 0;
};
