#include "field/ObstacleField.h"

#include "app/assets/DataAsset.h"
#include "app/score/ScoreForObjectDataSingleton.h"
#include "app/startup/StorageDriver.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "engine/scene/Objects.h"
#include "field/FieldObjectAbstract.h"
#include "level/FieldLevels.h"
#include "level/LevelFixture.h"
#include "play/GameStep.h"
#include "play/PlayableObjectSpawner.h"

namespace field_test {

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

SoundCounter::SoundCounter(Event<>& sound) : _sound(sound), _handler([this] { ++count; }) {
    _sound.Subscribe(_handler);
}

SoundCounter::~SoundCounter() {
    _sound.UnsubscribeAll(_handler);
}

ObstacleField::ObstacleField(const std::string& levelExtra)
    : _scoreTable(DataAsset::Load<ScoreForObjectsScriptObj>()) {
    engine::GameObject& score = engine::CreateGameObject("Score");
    score.AddComponent<ScoreForObjectDataSingleton>(_scoreTable);
    engine::DontDestroyOnLoad(score);
    StorageDriver::SetAccessorIsReadyToUse(true);
    std::string body = R"("movesToComplete": 20, "ballsAmount": 0, "ballsInGame": [])";
    if (!levelExtra.empty()) body += ", " + levelExtra;
    _run.Launch(level_test::LevelText(level_test::TwoStages(body)), 5);
    RunSeconds(1.5);
    PlayableObjectSpawner::Require().RemoveAllPlayablesFromScene();
    NextStep();
}

engine::GameObject& ObstacleField::Place(PrefabName kind, float x, float y) {
    engine::GameObject& object = PlayableObjectSpawner::Require().SpawnOnScene(kind);
    object.GetTransform().SetPosition({x, y, 0.0f});
    if (auto* fieldObject = object.GetComponent<FieldObjectAbstract>())
        fieldObject->ChangeRigidBodyDynamicState(false);
    return object;
}

bool ObstacleField::Permitted(PrefabName kind) const {
    return PlayableObjectSpawner::Require().CheckPermissionToSpawn(kind);
}

void ObstacleField::NextStep() {
    GameStep::SetStep(GameStep::Step() + 1);
}

}  // namespace field_test
