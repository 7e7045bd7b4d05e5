/*
 * Sets up a running level with a score table and no balls, then places objects on it for tests.
 * Construction creates the score object, marks storage as ready, launches the level and runs it
 * for 1.5 s, so placing starts on a settled field. Single balls and rows both go through the same
 * spawn, move and hold steps.
 */
#include "field/PlacedField.h"

#include "app/assets/DataAsset.h"
#include "app/score/ScoreForObjectDataSingleton.h"
#include "app/startup/StorageDriver.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "engine/scene/Objects.h"
#include "field/FieldObjectAbstract.h"
#include "field/NormalColoredBallObject.h"
#include "level/FieldLevels.h"
#include "level/LevelFixture.h"
#include "play/PlayableObjectSpawner.h"

namespace field_test {

// The handler captures this recorder, so the destructor has to take it off the static event before
// the recorder is gone.
RemovedRecorder::RemovedRecorder()
    : _handler([this](engine::GameObject* object, PrefabName kind) { removed.emplace_back(object, kind); }) {
    EventsHolderPlayableObject::OnPlayableRemovedEnum.Subscribe(_handler);
}

RemovedRecorder::~RemovedRecorder() {
    EventsHolderPlayableObject::OnPlayableRemovedEnum.UnsubscribeAll(_handler);
}

int RemovedRecorder::CountOf(const engine::GameObject* object) const {
    int count = 0;
    for (const auto& entry : removed) count += entry.first == object ? 1 : 0;
    return count;
}

PlacedField::PlacedField(const std::string& levelExtra)
    : _scoreTable(DataAsset::Load<ScoreForObjectsScriptObj>()) {
    engine::GameObject& score = engine::CreateGameObject("Score");
    score.AddComponent<ScoreForObjectDataSingleton>(_scoreTable);
    engine::DontDestroyOnLoad(score);
    // The table takes its entries once storage is ready, as start-up leaves it.
    StorageDriver::SetAccessorIsReadyToUse(true);
    _run.Launch(level_test::LevelText(level_test::TwoStages(levelExtra)), 5);
    _run.Harness().RunSeconds(1.5);
}

engine::GameObject& PlacedField::PlaceObject(PrefabName kind, float x, float y) {
    engine::GameObject& object = PlayableObjectSpawner::Require().SpawnOnScene(kind);
    object.GetTransform().SetPosition({x, y, 0.0f});
    // Objects without this component are still placed, but their bodies are left as spawned.
    if (auto* fieldObject = object.GetComponent<FieldObjectAbstract>())
        fieldObject->ChangeRigidBodyDynamicState(false);
    return object;
}

NormalColoredBallObject& PlacedField::Place(PrefabName kind, float x, float y) {
    return PlaceAs<NormalColoredBallObject>(kind, x, y);
}

std::vector<NormalColoredBallObject*> PlacedField::Row(PrefabName kind, int count, float x0, float y) {
    std::vector<NormalColoredBallObject*> balls;
    // Row(kind, 3) puts balls at x 0, 1 and 2. The gap of 1 is under the balls' reach of 1.35, so
    // a row forms one group.
    for (int i = 0; i < count; ++i) balls.push_back(&Place(kind, x0 + static_cast<float>(i), y));
    return balls;
}

}  // namespace field_test
