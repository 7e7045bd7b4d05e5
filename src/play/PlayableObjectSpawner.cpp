/*
 * Fills the field when a level has been built and replaces objects as they are removed. The first
 * fill starts one delayed routine per lacking object; a removal waits, parks the object in the
 * registry and may then request a successor through LaunchRespawnSequence. Random spawn positions
 * come from _spawnRectangles, which follow the current stage and must not be empty when a position
 * is drawn. _pendingRemovals ties the removal calls to their waiting routines, so that an object
 * is parked once per removal.
 */
#include "play/PlayableObjectSpawner.h"

#include <algorithm>
#include <stdexcept>

#include "app/clock/TimeTools.h"
#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "app/startup/StorageDriver.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/runtime/Random.h"
#include "field/FieldObjectAbstract.h"
#include "field/INormalColoredBallObject.h"
#include "level/LevelBuilder.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "level/PlayableObjectsHolder.h"

namespace {

// Corners are scene objects whose position is read on each call, so a rectangle follows its
// corners if they move. A corner that no longer exists raises an error instead of yielding a
// made-up point.
engine::Vector2 CornerOf(const engine::Ref<engine::GameObject>& corner) {
    engine::GameObject* object = corner.Get();
    if (object == nullptr) throw std::logic_error("PlayableObjectSpawner: a spawn rectangle lost its corner");
    const engine::Vector3 position = object->GetTransform().Position();
    return {position.x, position.y};
}

const LevelDataScripObj& CurrentLevel() {
    const auto& level = LevelStorage::Require().CurrentLevel();
    if (!level) throw std::logic_error("PlayableObjectSpawner: no current level");
    return *level;
}

}  // namespace

engine::Vector2 PlayableObjectSpawner::SpawnRectangle::Min() const {
    return CornerOf(_min);
}

engine::Vector2 PlayableObjectSpawner::SpawnRectangle::Max() const {
    return CornerOf(_max);
}

void PlayableObjectSpawner::OnEnable() {
    StorageDriver::CallWhenOrIfReady(StorageDriver::Action(this, &PlayableObjectSpawner::DefineInitValues));
    EventsHolderCommon::OnLevelBuilded.Subscribe(this, &PlayableObjectSpawner::LevelLaunch);
}

void PlayableObjectSpawner::OnDisable() {
    EventsHolderCommon::OnLevelBuilded.Unsubscribe(this, &PlayableObjectSpawner::LevelLaunch);
    EventsHolderPlayerData::OnPlayerDataUpdated.Unsubscribe(this, &PlayableObjectSpawner::StageUpdate);
}

void PlayableObjectSpawner::DefineInitValues() {
    _firstSpawnDelay = AccessorGameSessionSettings::FirstSpawnDelay();
    _firstSpawnBallDelay = AccessorGameSessionSettings::FirstSpawnBallDelay();
    _firstSpawnObjectsDelay = AccessorGameSessionSettings::FirstSpawnObjectsDelay();
    _delayBetweenSpawn = AccessorGameSessionSettings::DelayBetweenSpawn();
    // Counts as a spawn just made, so a respawn requested within the first _delayBetweenSpawn
    // seconds has to wait.
    _lastSpawn = TimeTools::CurrentSecondsD();
}

void PlayableObjectSpawner::LevelLaunch() {
    // A first stage of 1 becomes index 0, the scale that StageUpdate and the spawn point lookup
    // use.
    _currentStage = CurrentLevel().GetFirstStage() - 1;
    // Done before the fill routines start, because drawing a position without rectangles throws.
    RecalculateSpawnRectangles();
    StartCoroutine(FirstFillBalls());
    StartCoroutine(FirstFillObjects());
    // Heard once however many levels are built while enabled.
    EventsHolderPlayerData::OnPlayerDataUpdated.UnsubscribeAll(
        Delegate<void()>(this, &PlayableObjectSpawner::StageUpdate));
    EventsHolderPlayerData::OnPlayerDataUpdated.Subscribe(this, &PlayableObjectSpawner::StageUpdate);
}

void PlayableObjectSpawner::StageUpdate() {
    const int stage = AccessorPlayerData::Stage();
    // Player data also changes for other reasons; the rectangles are rebuilt only when the stage
    // differs.
    if (stage == _currentStage) return;
    _currentStage = stage;
    RecalculateSpawnRectangles();
}

void PlayableObjectSpawner::RecalculateSpawnRectangles() {
    _spawnRectangles.clear();
    for (const auto& corners : LevelBuilder::Require().GetSpawnPoints(_currentStage)) {
        // Entries without two corners are dropped and the later ones move up, so a rectangle id
        // counts the kept entries, not the builder's.
        if (corners.size() < 2) continue;
        _spawnRectangles.push_back({corners[0], corners[1]});
    }
}

engine::Routine PlayableObjectSpawner::FirstFillBalls() {
    co_await engine::WaitForSeconds(_firstSpawnDelay);
    // The two waits add up: the balls start after the common delay plus their own.
    co_await engine::WaitForSeconds(_firstSpawnBallDelay);
    const LevelDataScripObj& level = CurrentLevel();
    int balls = ObjectsStorage::RequireRegistry().GetObjectsAmountOfTypeByActiveState(
        typeid(INormalColoredBallObject), true);
    while (balls < level.BallMaxAmount()) {
        const PrefabName kind =
            GetRandomBallPrefabId(level.BallIdUsedInLevel(), level.BallSpawnChanceRelative());
        // Non means that no ball has a positive chance. Without this exit the loop would never
        // reach its limit.
        if (kind == PrefabName::Non) break;
        StartCoroutine(SpawnInRectAfter(kind, _delayBetweenSpawn));
        // Counted when scheduled, since the ball itself appears only after the delay. With a limit
        // of 40 and 10 balls present, 30 routines start in one go and all wait equally long.
        ++balls;
    }
}

engine::Routine PlayableObjectSpawner::FirstFillObjects() {
    co_await engine::WaitForSeconds(_firstSpawnDelay);
    co_await engine::WaitForSeconds(_firstSpawnObjectsDelay);
    const LevelDataScripObj& level = CurrentLevel();
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    const auto catalogue = ObjectsStorage::RequireCatalogue();
    const auto& names = level.ObjectIdUsedInLevel();
    const auto& kinds = level.ObjectIdUsedInLevelEnum();
    const auto& allowed = level.ObjectAllowedAmountOnScene();
    // The three lists belong together by index, so entries beyond the shortest one are ignored.
    const size_t count = std::min({names.size(), kinds.size(), allowed.size()});
    for (size_t i = 0; i < count; ++i) {
        const PrefabName kind = catalogue->GetPrefabEnumIdByString(names[i]);
        // Starts from what is on the scene and counts each scheduled spawn: with 3 allowed and 1
        // present, two are started. The name picks the prefab, while the enum picks what is
        // counted.
        for (int present = registry.ObjectAmountOnScene(kinds[i], false); present < allowed[i]; ++present)
            StartCoroutine(SpawnInRectAfter(kind, _delayBetweenSpawn));
    }
}

engine::Routine PlayableObjectSpawner::SpawnInRectAfter(PrefabName objectId, float delay) {
    co_await engine::WaitForSeconds(delay);
    SpawnObjectInRect(objectId);
}

engine::GameObject& PlayableObjectSpawner::SpawnOnScene(PrefabName objectId, engine::GameObject* parentObject,
                                                        std::span<engine::GameObject* const> childs) {
    return ObjectsStorage::RequireRegistry().AddOnScene(objectId, parentObject, childs);
}

engine::GameObject& PlayableObjectSpawner::SpawnBosterOnScene(PrefabName boosterId, bool) {
    return SpawnOnScene(boosterId);
}

engine::GameObject& PlayableObjectSpawner::SpawnInSpawnRect(PrefabName objectId) {
    engine::GameObject& object = SpawnOnScene(objectId);
    const engine::Vector2 point = GetSpawnRectRandomPosition();
    object.GetTransform().SetPosition({point.x, point.y, 0.0f});
    return object;
}

engine::Vector2 PlayableObjectSpawner::GetSpawnRectRandomPosition() const {
    if (_spawnRectangles.empty())
        throw std::logic_error("PlayableObjectSpawner: stage " + std::to_string(_currentStage) +
                               " has no spawn rectangle");
    // Relies on the upper bound of the integer Range being exclusive. The draw goes by index, so a
    // large rectangle is no likelier than a small one.
    const int index = engine::Random::Range(0, static_cast<int>(_spawnRectangles.size()));
    return RandomPointIn(_spawnRectangles[static_cast<size_t>(index)]);
}

engine::Vector2 PlayableObjectSpawner::RandomPointIn(const SpawnRectangle& rectangle) {
    const engine::Vector2 min = rectangle.Min();
    const engine::Vector2 max = rectangle.Max();
    // Sorting each axis lets the corners be any two opposite ones: (5, 1) and (2, 4) give x from 2
    // to 5 and y from 1 to 4.
    const float x = engine::Random::Range(std::min(min.x, max.x), std::max(min.x, max.x));
    const float y = engine::Random::Range(std::min(min.y, max.y), std::max(min.y, max.y));
    return {x, y};
}

// An id of -1 asks for a random rectangle; any other must lie between 0 and the number of
// rectangles minus one, or the call throws. Only the position changes, the registry is not
// touched.
void PlayableObjectSpawner::RespawnInSpawnRectangle(engine::GameObject& objectToRespawn, int spawnRectId) {
    engine::Vector2 point;
    if (spawnRectId == -1) {
        point = GetSpawnRectRandomPosition();
    } else {
        if (spawnRectId < 0 || static_cast<size_t>(spawnRectId) >= _spawnRectangles.size())
            throw std::out_of_range("PlayableObjectSpawner: no spawn rectangle " +
                                    std::to_string(spawnRectId) + " on stage " +
                                    std::to_string(_currentStage));
        point = RandomPointIn(_spawnRectangles[static_cast<size_t>(spawnRectId)]);
    }
    objectToRespawn.GetTransform().SetPosition({point.x, point.y, 0.0f});
}

void PlayableObjectSpawner::SpawnObjectInRandomPlaceOnScene(PrefabName objectId, std::type_index type,
                                                            float delay, engine::GameObject* parentObject,
                                                            std::span<engine::GameObject* const> childs) {
    // The caller's span need not outlive the delay, so the children are copied into references
    // that the routine owns.
    std::vector<engine::Ref<engine::GameObject>> childRefs(childs.begin(), childs.end());
    StartCoroutine(SpawnAfter(objectId, type, delay, parentObject, std::move(childRefs)));
}

engine::Routine PlayableObjectSpawner::SpawnAfter(PrefabName objectId, std::type_index type, float delay,
                                                  engine::Ref<engine::GameObject> parent,
                                                  std::vector<engine::Ref<engine::GameObject>> childs) {
    co_await engine::WaitForSeconds(delay);
    std::vector<engine::GameObject*> children;
    for (const auto& child : childs) children.push_back(child.Get());
    PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    engine::GameObject& object = registry.AddOnScene(objectId, parent.Get(), children);
    // The object takes the position of a random one of the given type; if the scene has none, it
    // stays where AddOnScene left it.
    if (engine::GameObject* place = registry.GetRandomGameObjectOfCertainTypeFromScene(type))
        object.GetTransform().SetPosition(place->GetTransform().Position());
}

void PlayableObjectSpawner::RemoveFromScene(engine::GameObject& gameObjectToRemove, PrefabName objectId,
                                            PrefabName requestToSpawnId, float delay) {
    if (!BeginRemoval(gameObjectToRemove)) return;
    // The object stops counting as active at once, though it is parked only after the delay. This
    // has to follow BeginRemoval, which refuses inactive objects.
    ObjectsStorage::RequireRegistry().ChengeObjectSceneActiveStatus(gameObjectToRemove, false);
    if (objectId != PrefabName::Non)
        EventsHolderPlayableObject::PlayableObjectRemoved(&gameObjectToRemove, objectId);
    StartCoroutine(ParkAfter(&gameObjectToRemove, requestToSpawnId, delay));
}

// Unlike RemoveFromScene, this leaves the object active until ParkAfter runs, so during the delay
// it is the pending entry that turns a second call away.
void PlayableObjectSpawner::GoalObjectReceived(engine::GameObject& gameObjectToRemove, PrefabName objectId,
                                               PrefabName requestToSpawnId, float delay) {
    if (!BeginRemoval(gameObjectToRemove)) return;
    if (objectId != PrefabName::Non)
        EventsHolderPlayableObject::GoalObjectReceived(&gameObjectToRemove, objectId);
    StartCoroutine(ParkAfter(&gameObjectToRemove, requestToSpawnId, delay));
}

bool PlayableObjectSpawner::BeginRemoval(engine::GameObject& gameObjectToRemove) {
    if (!ObjectsStorage::RequireRegistry().CheckIfActiveOnScene(gameObjectToRemove)) return false;
    // The insert both records the removal and reports a repeat: a second call for the same id gets
    // false, so events and successors are not doubled.
    return _pendingRemovals.insert(gameObjectToRemove.GetInstanceID()).second;
}

engine::Routine PlayableObjectSpawner::ParkAfter(engine::Ref<engine::GameObject> object,
                                                 PrefabName requestToSpawnId, float delay) {
    // Taken before the wait, as the object may be gone afterwards and its pending entry must still
    // be found.
    const std::uint64_t id = object.Get()->GetInstanceID();
    co_await engine::WaitForSeconds(delay);
    // A clearing of the field parks the object and drops its pending removal; it may be someone else's
    // object by now.
    if (_pendingRemovals.erase(id) > 0) {
        if (engine::GameObject* live = object.Get()) {
            PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
            // For goal objects this is the moment they become inactive; for those from
            // RemoveFromScene it repeats what was already set.
            registry.ChengeObjectSceneActiveStatus(*live, false);
            registry.RemoveFromScene(*live);
        }
    }
    PrefabName request = requestToSpawnId;
    // A request for a plain ball only asks for some ball: its colour is drawn afresh from the
    // level's chances. Other requests keep their id.
    if (IsPlainBallColour(request)) {
        const LevelDataScripObj& level = CurrentLevel();
        request = GetRandomBallPrefabId(level.BallIdUsedInLevel(), level.BallSpawnChanceRelative());
    }
    if (request != PrefabName::Non) LaunchRespawnSequence(request);
}

void PlayableObjectSpawner::RemoveAllPlayablesFromScene() {
    // Waiting ParkAfter routines still resume, but find no entry and leave the object alone.
    _pendingRemovals.clear();
    ObjectsStorage::RequireRegistry().RemoveAllPlayablesFromScene();
}

void PlayableObjectSpawner::LaunchRespawnSequence(PrefabName objectIdEnum) {
    const double now = TimeTools::CurrentSecondsD();
    // If more than the delay has passed since the last recorded time, the spawn follows on the
    // next frame. Otherwise it waits about one full delay from now: with a delay of 0.5, a last
    // time of 10.0 and a request at 10.2, it comes near 10.7 and 10.2 is recorded.
    if (now - _lastSpawn > _delayBetweenSpawn) {
        StartCoroutine(PermissionAndSpawn(objectIdEnum, 0.0f));
        _lastSpawn = TimeTools::CurrentSecondsD();
    } else {
        _lastSpawn = now;
        const double wait = now + _delayBetweenSpawn - TimeTools::CurrentSecondsD();
        StartCoroutine(PermissionAndSpawn(objectIdEnum, static_cast<float>(wait)));
    }
}

engine::Routine PlayableObjectSpawner::PermissionAndSpawn(PrefabName objectId, float delay) {
    if (objectId == PrefabName::Non) co_return;
    // A wait of 0 still resumes on a later frame.
    if (delay > 0.0f) {
        co_await engine::WaitForSeconds(delay);
    } else {
        co_await engine::NextFrame();
    }
    // Asked after the wait, so the answer fits the moment of spawning and not that of the request.
    if (CheckPermissionToSpawn(objectId)) SpawnObjectInRect(objectId);
}

bool PlayableObjectSpawner::CheckPermissionToSpawn(PrefabName objectIdEnum) const {
    engine::GameObject* prefab = ObjectsStorage::RequireCatalogue()->GetPrefab(objectIdEnum);
    if (prefab == nullptr) return false;
    // The question goes to the component on the prefab, before any instance is taken. A missing
    // prefab or component means no.
    auto* fieldObject = prefab->GetComponent<FieldObjectAbstract>();
    return fieldObject != nullptr && fieldObject->CheckPermissionToSpawn();
}

// Weighted draw: chances 5, 0 and 3 sum to 8, so r runs from 0 to 7; 0 to 4 give the first ball, 5
// to 7 the third, and the second is never drawn. Negative chances count as 0, and ids or chances
// without a partner are ignored.
PrefabName PlayableObjectSpawner::GetRandomBallPrefabId(std::span<const std::string> ballId,
                                                        std::span<const int> chanches) {
    const size_t count = std::min(ballId.size(), chanches.size());
    int sum = 0;
    for (size_t i = 0; i < count; ++i) sum += std::max(0, chanches[i]);
    if (sum <= 0) return PrefabName::Non;
    const int r = engine::Random::Range(0, sum);
    int lower = 0;
    for (size_t i = 0; i < count; ++i) {
        const int weight = std::max(0, chanches[i]);
        if (lower <= r && r < lower + weight)
            return ObjectsStorage::RequireCatalogue()->GetPrefabEnumIdByString(ballId[i]);
        lower += weight;
    }
    return PrefabName::Non;
}
