#include "field/flower/Flower.h"

#include <algorithm>

#include "core/events/EventsHolderAudio.h"
#include "field/obstacles/SpawnPermission.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "play/PlayableObjectSpawner.h"

void Flower::Substitute(float delay) {
    if (_nextState != PrefabName::Non) {
        SpawnNextState(_nextState, true);
    } else {
        objectId.assign(_ballsIdEnum.size(), std::string());
        std::transform(_ballsIdEnum.begin(), _ballsIdEnum.end(), objectId.begin(), PrefabNameToString);
        // The level's weights, by the candidates' positions, once a level is prepared (none when it lists
        // no flower balls).
        if (const LevelDataScripObj* level = LevelStorage::Require().CurrentLevel().get())
            _ballChances = level->BallUsedByFlowerSpawnChenceRelative();
        // Weights all zero: there is no ball to give, and the flower still leaves.
        if (const PrefabName ball = GetRandomBallPrefabId(); ball != PrefabName::Non)
            SpawnNextState(ball, false);
    }
    RemoveSelf({}, delay, PrefabName::Non);
}

PrefabName Flower::GetRandomBallPrefabId() const {
    return PlayableObjectSpawner::GetRandomBallPrefabId(objectId, _ballChances);
}

void Flower::FindTargetObject() {
    // Found afresh for the level being played, so a goal ball of an earlier level does not stay.
    _targetObject = PrefabName::Non;
    const LevelDataScripObj* level = LevelStorage::Require().CurrentLevel().get();
    if (level == nullptr) return;
    const std::vector<std::string>& goals = level->GoalObjectId();
    const auto catalogue = ObjectsStorage::RequireCatalogue();
    for (PrefabName ball : _ballsIdEnum) {
        for (const std::string& goalId : SpawnPermission::GoalIdsOf(ball)) {
            if (std::find(goals.begin(), goals.end(), goalId) != goals.end())
                _targetObject = catalogue->GetPrefabEnumIdByGoalStringId(goalId);
        }
    }
}

bool Flower::CheckPermissionToSpawn() {
    ReadKindFromName();
    FindTargetObject();
    std::vector<std::string> goalIds = SpawnPermission::GoalIdsOf(_targetObject);
    std::erase(goalIds, std::string());
    return SpawnPermission::Check({GetObjectId(), goalIds, SpawnPermission::Need::Last, _allStatesPrefabs,
                                   SpawnPermission::Relatives::WithRelativesReachesNeed,
                                   SpawnPermission::Limit::Sum, SpawnPermission::LogLine::Counts});
}

void Flower::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectFlower();
}
