/*
 * Keeps the camera on the player's stage. Level-built places it and starts the watch on player
 * data; each later update is compared with the remembered stage, and only a difference moves the
 * camera and has the old stage cleared.
 */
#include "play/CameraKelvo.h"

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/qel/EventHolder.h"
#include "core/qel/QelInvokerMethods.h"
#include "level/LevelBuilder.h"
#include "level/LevelStorage.h"

void CameraKelvo::OnEnable() {
    EventsHolderCommon::OnLevelBuilded.Subscribe(this, &CameraKelvo::OnLevelBuilt);
}

void CameraKelvo::OnDisable() {
    EventsHolderCommon::OnLevelBuilded.Unsubscribe(this, &CameraKelvo::OnLevelBuilt);
    UnsubscribeChangeStageObserver();
}

void CameraKelvo::OnLevelBuilt() {
    // Dropping earlier subscriptions first keeps a repeated level-built from doubling the
    // observer, and keeps it quiet during the placement.
    UnsubscribeChangeStageObserver();
    // Stage indexes start at zero, so a first stage of 3 becomes index 2.
    MoveToStage(LevelStorage::Require().CurrentLevel()->GetFirstStage() - 1);
    SubscribeChangeStageObserver();
}

void CameraKelvo::SubscribeChangeStageObserver() {
    EventsHolderPlayerData::OnPlayerDataUpdated.Subscribe(this, &CameraKelvo::ChangedStageObserver);
}

void CameraKelvo::UnsubscribeChangeStageObserver() {
    EventsHolderPlayerData::OnPlayerDataUpdated.UnsubscribeAll({this, &CameraKelvo::ChangedStageObserver});
}

void CameraKelvo::ChangedStageObserver() {
    const int playerStage = AccessorPlayerData::Stage();
    if (playerStage == _stage) return;
    // Saved now because MoveToStage overwrites _stage.
    const int passedStage = _stage;
    MoveToStage(playerStage);
    QelInvokerMethods::Invoke(LevelBuilder::CleareStageEventId(), passedStage);
}

void CameraKelvo::MoveToStage(int stage) {
    // Stored before the range check: an index outside the level leaves the camera where it is but
    // still counts as its stage.
    _stage = stage;
    const LevelDataScripObj& level = *LevelStorage::Require().CurrentLevel();
    if (stage < 0 || stage >= level.GetStageAmount()) return;
    const engine::Vector2 position = level.GetStagePosition(stage);
    engine::Transform& transform = GetTransform();
    transform.SetPosition({position.x, position.y, transform.Position().z});
}
