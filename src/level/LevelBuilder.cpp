/*
 * Builds and tears down the playing field for the current level record. The level-ready event runs
 * LaunchLevel, which clears the old field and then constructs the new one: ground meshes, then one
 * object tree per stage, then the placed objects, some of which look up their nearest stage among
 * those trees. An exception during the build is caught in Construct, which removes the partial
 * result and reports the failure. The lists of meshes and stages record what has been built and
 * drive both clearing and lookup. Work that waits for a frame end or a delay runs in coroutines,
 * which check their references again on resuming.
 */
#include "level/LevelBuilder.h"

#include <exception>
#include <limits>
#include <stdexcept>

#include "app/holders/StageBackgroundHolder.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderCommon.h"
#include "core/log/Log.h"
#include "core/qel/EventHolder.h"
#include "core/qel/QelInvoker.h"
#include "core/qel/QelVarContainer.h"
#include "core/singleton/IReadyToUseExtention.h"
#include "engine/render/SpriteShapeController.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Objects.h"
#include "field/IFieldObject.h"
#include "level/EventsHolderLevel.h"
#include "level/LevelDataScripObj.h"
#include "level/ObjectsStorage.h"
#include "level/StageTrigger.h"
#include "play/PlayableObjectSpawner.h"

namespace {

constexpr engine::Vector2 DefaultGravity{0.0f, -9.81f};

engine::Vector3 At(engine::Vector2 point) {
    return {point.x, point.y, 0.0f};
}

// Halfway between the two world positions: markers at (2, 0) and (6, 4) give (4, 2).
engine::Vector3 Midpoint(const engine::GameObject& a, const engine::GameObject& b) {
    return engine::Vector3::Lerp(a.GetTransform().Position(), b.GetTransform().Position(), 0.5f);
}

engine::GameObject& Create(std::string name, engine::GameObject& parent) {
    return engine::CreateGameObject(std::move(name), &parent.GetTransform());
}

// Turns an unset or already destroyed reference into an exception that names the field. Within
// Build this ends in Construct's failure path, so a missing editor setting shows up in the log as
// the reason the level failed.
engine::GameObject& Required(const engine::Ref<engine::GameObject>& object, const char* field) {
    engine::GameObject* live = object.Get();
    if (live == nullptr) throw std::logic_error(std::string("LevelBuilder: ") + field + " is not set");
    return *live;
}

}  // namespace

const std::string& LevelBuilder::CleareStageEventId() {
    static const std::string id = "CleareStageFromPlayableObjects";
    return id;
}

// emplace keeps the first entry of a name, so a later duplicate is ignored. Entries without a
// shape share the empty name, and only the first of those is kept.
void LevelBuilder::Awake() {
    for (const SpriteMeshCtrlData& entry : _spriteMeshCtrlData)
        _dictionarySpriteMeshCtrlData.emplace(entry.Name(), entry);
}

void LevelBuilder::OnEnable() {
    EventsHolderCommon::OnLevelReadyToLaunch.Subscribe(this, &LevelBuilder::LaunchLevel);
    _eventDataContainers.clear();
    Qel::ModifierArray variables{
        std::make_shared<Qel::QelVarContainer>(Qel::QelVarContainer::Of<int>("StageId"))};
    // The event lives for the whole run: a builder enabled again (or the builder of a reloaded scene) joins
    // the event that exists instead of attaching to a new one nobody invokes.
    EventHolder::CreateEvent(std::make_shared<Qel::QelInvoker>(CleareStageEventId(), std::move(variables)));
    // The readers are taken from the subscription and not from the variables created above,
    // because an event that already existed keeps its own. Reading the local ones would then miss
    // the values the invoker sets.
    const std::shared_ptr<const Qel::ReaderMap> readers = EventHolder::SubscribeAndGetDictionary(
        CleareStageEventId(), {this, &LevelBuilder::CleareStageFromLinkedPlayables}, true);
    _eventDataContainers[CleareStageEventId()] =
        std::make_shared<const Qel::ReaderArray>(Qel::ReaderArray{readers->at("StageId")});
}

void LevelBuilder::OnDisable() {
    EventsHolderCommon::OnLevelReadyToLaunch.Unsubscribe(this, &LevelBuilder::LaunchLevel);
}

// Every build step reaches the record through here, so a missing record becomes an ordinary build
// failure and not a null dereference.
const LevelDataScripObj& LevelBuilder::Level() const {
    if (_currentLevelData == nullptr) throw std::logic_error("LevelBuilder: no current-level record is set");
    return *_currentLevelData;
}

void LevelBuilder::LaunchLevel() {
    CleareLevel();
    Construct();
}

// The flag is false until a Construct has succeeded and is not reset afterwards, so the first
// launch skips the clearing and later launches do it. A failed build does not depend on the flag,
// because Construct calls ClearBuilt directly.
void LevelBuilder::CleareLevel() {
    if (!_cleareSceneIsAllowed) return;
    ClearBuilt();
}

void LevelBuilder::ClearBuilt() {
    // Objects leave the field before the stage trees are destroyed. SetObjectsOnScene hangs some
    // of them under a stage's playable holder, and destroying the tree first would take those
    // along with it.
    PlayableObjectSpawner::Require().RemoveAllPlayablesFromScene();
    for (auto it = _geometryData.rbegin(); it != _geometryData.rend(); ++it) {
        // A mesh that something else has already destroyed reads as null here and is skipped.
        if (engine::GameObject* mesh = it->_geomtryObject.Get()) engine::Destroy(*mesh);
    }
    _geometryData.clear();
    while (!_stageStructureData.empty()) {
        if (engine::GameObject* stage = _stageStructureData.back().StageGameObject()) engine::Destroy(*stage);
        _stageStructureData.pop_back();
    }
    // The status drops on each clearing and is raised again only at the end of a successful
    // Construct, so a failed build leaves the builder not ready.
    IReadyToUseExtention::ChangeReadyToUseStatus(*this, false);
}

void LevelBuilder::Construct() {
    // Read before the try block and without Level(), so the failure can still be reported when
    // there is no record; the number is then 0.
    const int levelNum = _currentLevelData == nullptr ? 0 : _currentLevelData->LevelNum();
    try {
        Build();
    } catch (const std::exception& error) {
        engine::Debug::LogError("Level " + std::to_string(levelNum) + " cannot be built: " + error.what());
        // Nothing of a half-built level stays on the field, and nothing of the player's is spent on it.
        _broughtBoosters.clear();
        ClearBuilt();
        EventsHolderLevel::LevelLoadFailed(levelNum);
        return;
    }
    // Build has only collected the boosters. Requesting and paying for them waits until no build
    // step can fail any more, and happens before level-built is raised.
    BringBoosters();
    EventsHolderCommon::LevelBuilded();
    IReadyToUseExtention::ChangeReadyToUseStatus(*this, true);
    _cleareSceneIsAllowed = true;
}

// The order matters: the holders are registered before anything is spawned, and the stages stand
// before the placement, which throws when it needs the nearest stage and there is none.
void LevelBuilder::Build() {
    ObjectsStorage::RequireRegistry().InsertHolderData(
        Required(_inGameInactiveHolder, "_inGameInactiveHolder"),
        Required(_inGameActiveHolder, "_inGameActiveHolder"));
    BuildAllGeometry();
    // Started once for all meshes, after each of them has started its own FinishGeometry in the
    // loop above.
    StartCoroutine(TurnOffColliderAutoupdate());
    BuildLevelStructure();
    SetPlayableOnScene();
    SetCommonObjectsOnScene();
}

void LevelBuilder::BuildAllGeometry() {
    const int meshes = Level().GetMeshesAmount();
    for (int meshId = 0; meshId < meshes; ++meshId) BuildNewGeometry(meshId);
}

void LevelBuilder::BuildNewGeometry(int meshId) {
    // All values are read from the record before the mesh is created, so a query that throws here
    // leaves no mesh to clean up. The tangent and mode lists are indexed along with the positions
    // below and must be at least as long.
    const LevelDataScripObj& level = Level();
    const auto positions = level.GetLevelMeshVertexPosition(meshId);
    const auto tangentsLeft = level.GetLevelMeshTangentLeft(meshId);
    const auto tangentsRight = level.GetLevelMeshTangentRight(meshId);
    const auto modes = level.GetLevelMeshVertexMode(meshId);
    const bool isEnded = level.GetLevelMeshIsEnded(meshId);
    std::string sortingLayerName = level.GetLevelMeshSortingLayerName(meshId);
    const int sortingOrder = level.GetLevelMeshOrderLayer(meshId);
    const float rotationZ = level.GetLevelMeshRotationZ(meshId);
    std::string name = level.GetLevelMeshName(meshId);

    engine::GameObject& holder = Required(_geometryHolder, "_geometryHolder");
    engine::GameObject& mesh =
        engine::Instantiate(Required(_levelMeshPrefab, "_levelMeshPrefab"), &holder.GetTransform());
    // Listed at once, so a clearing before the end of the frame does not leave the mesh behind.
    _geometryData.push_back({&mesh, mesh.GetComponent<engine::SpriteShapeController>()});
    mesh.SetName(std::move(name));
    engine::SpriteShapeController* controller = mesh.GetComponent<engine::SpriteShapeController>();
    engine::SpriteShapeRenderer* renderer = mesh.GetComponent<engine::SpriteShapeRenderer>();
    // The mesh is already listed at this point, so the clearing after this exception finds and
    // destroys it.
    if (controller == nullptr || renderer == nullptr)
        throw std::logic_error("LevelBuilder: the mesh template has no sprite shape controller and renderer");
    engine::Transform& transform = mesh.GetTransform();
    const engine::Vector3 angles = transform.LocalEulerAngles();
    // The level's rotation is added to the template's own: a template at 10 degrees with a level
    // value of 30 ends at 40.
    transform.SetLocalEulerAngles({angles.x, angles.y, angles.z + rotationZ});
    engine::Spline& spline = controller->Spline();
    spline.SetOpenEnded(isEnded);
    // Removes the template's points from the last to the first, so the indices still to be visited
    // do not shift. With four points k runs 3, 2, 1, 0.
    for (int k = spline.GetPointCount(); k-- > 0;) spline.RemovePointAt(k);
    spline.Clear();
    for (size_t k = 0; k < positions.size(); ++k) {
        const int index = static_cast<int>(k);
        // The spline starts empty, so index k is always the current end and each insertion
        // appends. The point must exist before its mode and tangents can be set.
        spline.InsertPointAt(index, At(positions[k]));
        spline.SetTangentMode(index, modes[k]);
        spline.SetLeftTangent(index, At(tangentsLeft[k]));
        spline.SetRightTangent(index, At(tangentsRight[k]));
    }
    StartCoroutine(FinishGeometry(controller, renderer, std::move(sortingLayerName), sortingOrder));
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to that caller's locals would dangle after the wait. The Refs also let a mesh cleared
// in the meantime be noticed as null.
engine::Routine LevelBuilder::FinishGeometry(engine::Ref<engine::SpriteShapeController> controller,
                                             engine::Ref<engine::SpriteShapeRenderer> renderer,
                                             std::string sortingLayerName, int sortingOrder) {
    co_await engine::WaitForEndOfFrame();
    if (engine::SpriteShapeController* live = controller.Get()) live->SetAutoUpdateCollider(true);
    if (engine::SpriteShapeRenderer* live = renderer.Get()) {
        live->SetSortingLayerName(sortingLayerName);
        live->SetSortingOrder(sortingOrder);
    }
}

// Waits one frame end longer than FinishGeometry, which switches the collider update on at the
// first one. Switching it off any earlier would be undone by that coroutine. The mesh list is read
// after the waits, so meshes cleared meanwhile are not touched.
engine::Routine LevelBuilder::TurnOffColliderAutoupdate() {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    for (const GeometryData& geometry : _geometryData) {
        if (engine::SpriteShapeController* controller = geometry._spriteShapeController.Get())
            controller->SetAutoUpdateCollider(false);
    }
}

// Stages are appended in id order, so a stage's index in the list is its id. GetSpawnPoints and
// CleareStageFromLinkedPlayables rely on this.
void LevelBuilder::BuildLevelStructure() {
    _stageStructureData.clear();
    const int stages = Level().GetStageAmount();
    for (int stageId = 0; stageId < stages; ++stageId)
        _stageStructureData.push_back(BuildStructureForStage(stageId));
}

StageStructureData LevelBuilder::BuildStructureForStage(int stageId) {
    const LevelDataScripObj& level = Level();
    const std::string n = std::to_string(stageId);
    const std::string s = " stage " + n;

    engine::GameObject& root = Create("Stage " + n, Required(_levelStructureHolder, "_levelStructureHolder"));
    // The root is moved before it has children. The markers are given world positions later, and
    // moving the root after that would carry them away from their points.
    root.GetTransform().SetPosition(At(level.GetStagePosition(stageId)));
    try {
        return BuildStageTree(stageId, root);
    } catch (...) {
        // A tree that fails half-way is not listed yet; it goes here, the listed ones with the clearing.
        engine::Destroy(root);
        throw;
    }
}

StageStructureData LevelBuilder::BuildStageTree(int stageId, engine::GameObject& root) {
    const LevelDataScripObj& level = Level();
    const std::string s = " stage " + std::to_string(stageId);
    // The parent for objects bound to this stage; ClearStageAfter later walks its children.
    engine::GameObject& playable = Create("Playable" + s, root);

    engine::GameObject& spawnHolder = Create("SpawnRectHolder" + s, root);
    std::vector<StageStructureData::MarkerPair> spawnRects;
    const auto rects = level.GetStageSpawnRectPoints(stageId);
    for (size_t i = 0; i < rects.size(); ++i) {
        const std::string index = std::to_string(i);
        engine::GameObject& min = Create("Min " + index + " " + s, spawnHolder);
        min.GetTransform().SetPosition(At(rects[i][0]));
        engine::GameObject& max = Create("Max " + index + " " + s, spawnHolder);
        max.GetTransform().SetPosition(At(rects[i][1]));
        engine::GameObject& rect = Create(" SpawnRect " + index + " " + s, spawnHolder);
        // The rectangle is moved to the middle before the markers become its children. With
        // markers at (0, 0) and (4, 2) it stands at (2, 1); with the parenting done first, this
        // move would drag the markers along.
        rect.GetTransform().SetPosition(Midpoint(min, max));
        min.GetTransform().SetParent(&rect.GetTransform());
        max.GetTransform().SetParent(&rect.GetTransform());
        spawnRects.push_back({&min, &max});
    }

    engine::GameObject& triggerHolder = Create("TriggerHolder" + s, root);
    // Stays without a value when the level gives no trigger list, which differs from a list that
    // is present but empty.
    std::optional<std::vector<StageStructureData::MarkerPair>> triggerRects;
    if (const auto triggers = level.GetStageTriggerPoints(stageId)) {
        triggerRects.emplace();
        for (size_t j = 0; j < triggers->size(); ++j) {
            const std::string index = std::to_string(j);
            engine::GameObject& min = Create("Min " + index + s, triggerHolder);
            min.GetTransform().SetPosition(At((*triggers)[j][0]));
            engine::GameObject& max = Create("Max " + index + s, triggerHolder);
            max.GetTransform().SetPosition(At((*triggers)[j][1]));
            engine::GameObject& zone = Create(" Trigger " + index + " " + s, triggerHolder);
            // The zone gets its own stage and the stage it leads to, looked up by the trigger's
            // index j within this stage. The order of the trigger points therefore has to match
            // the order of the next-stage entries.
            zone.AddComponent<StageTrigger>().Construct(
                min, max, level.GetNextStageFromTrigger(stageId, static_cast<int>(j)), stageId);
            zone.GetTransform().SetPosition(Midpoint(min, max));
            min.GetTransform().SetParent(&zone.GetTransform());
            max.GetTransform().SetParent(&zone.GetTransform());
            triggerRects->push_back({&min, &max});
        }
    }

    engine::Debug::Log("\t ---- Level BUILDER ---- ");
    const LevelDataScripObj::PointPair size = level.GetStageSizePoints(stageId);
    engine::GameObject& sizeMin = Create("Min" + s, root);
    sizeMin.GetTransform().SetPosition(At(size[0]));
    engine::GameObject& sizeMax = Create("Max" + s, root);
    sizeMax.GetTransform().SetPosition(At(size[1]));

    std::string backgroundName = level.GetStageBackgroundName(stageId);
    // Stays null when no background holder is set or it has no prefab of that name. The stage is
    // still built, and its record keeps the name.
    engine::GameObject* background = nullptr;
    if (engine::GameObject* prefab =
            _stageBackgroundHolder ? _stageBackgroundHolder->GetBackgroundPrefab(backgroundName) : nullptr) {
        background = &engine::Instantiate(*prefab, &root.GetTransform());
        engine::Transform& transform = background->GetTransform();
        // Unlike the markers, the background is placed relative to the stage root.
        transform.SetLocalPosition(At(level.GetStageBackgroundPosition(stageId)));
        const engine::Vector2 scale = level.GetStageBackgroundScale(stageId);
        transform.SetLocalScale({scale.x, scale.y, 0.0f});
        const engine::Vector3 angles = transform.LocalEulerAngles();
        transform.SetLocalEulerAngles(
            {angles.x, angles.y, angles.z + level.GetStageBackgroundRotation(stageId)});
    }
    return StageStructureData(root, playable, {&sizeMin, &sizeMax}, std::move(spawnRects),
                              std::move(triggerRects), level.GetStageGravity(stageId, DefaultGravity),
                              std::move(backgroundName), background);
}

// An id outside the list throws std::out_of_range; a negative one does too, since the cast turns
// it into a huge index. A marker destroyed in the meantime appears as a null pointer in its pair.
std::vector<std::vector<engine::GameObject*>> LevelBuilder::GetSpawnPoints(int stageId) const {
    const StageStructureData& stage = _stageStructureData.at(static_cast<size_t>(stageId));
    std::vector<std::vector<engine::GameObject*>> points;
    for (const auto& pair : stage.SpawnRectPoints()) points.push_back({pair[0].Get(), pair[1].Get()});
    return points;
}

void LevelBuilder::CleareStageFromLinkedPlayables() {
    // The stage is read now, as the event fires: two stages passed within the delay are each cleared once.
    const auto& readers = _eventDataContainers.at(CleareStageEventId());
    const int stageId = readers->front()->Int();
    engine::Ref<engine::GameObject> holder;
    // The holder is picked now and not by index after the delay, when the same index could belong
    // to a stage of the next level. An id out of range leaves the reference empty, and the
    // coroutine then ends without removing anything.
    if (stageId >= 0 && stageId < static_cast<int>(_stageStructureData.size()))
        holder = _stageStructureData[static_cast<size_t>(stageId)].StagePlayableHolder();
    StartCoroutine(ClearStageAfter(AccessorGameSessionSettings::ClearePassedStageFromPlayableObjectsDelay(),
                                   stageId, holder));
}

engine::Routine LevelBuilder::ClearStageAfter(float delay, int stageId,
                                              engine::Ref<engine::GameObject> playableHolder) {
    co_await engine::WaitForSeconds(delay);
    Log::LogOut("\t -> Cleare stage: " + std::to_string(stageId), Log::ColorNeutral());
    // A stage of a level that has been cleared meanwhile is gone with its holder: nothing to take off.
    engine::GameObject* holder = playableHolder.Get();
    if (holder == nullptr) co_return;
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    // The children are copied into a list first, so the walk does not depend on the holder's child
    // list, which may change as objects are taken off.
    std::vector<engine::Ref<engine::GameObject>> children;
    const engine::Transform& transform = holder->GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i)
        children.emplace_back(&transform.GetChild(i).GetGameObject());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        PoolManagerDataContainer* entry =
            registry.GetPoolManagerDataContainerOfTypeByGameObjectIfExists(typeid(IFieldObject), it->Get());
        // Children that the registry does not know as field objects stay where they are.
        if (entry == nullptr || entry->GameObject() == nullptr) continue;
        PlayableObjectSpawner::Require().RemoveFromScene(
            *entry->GameObject(), entry->IFieldObject()->GetObjectId(), PrefabName::Non, 0.0f);
    }
}

// Measures to each stage's root position, not to its size markers. With roots at (0, 0) and (10,
// 0), the point (4, 0) belongs to stage 0, at distance 4 against 6. The returned reference points
// into the stage list and is valid only until that list is cleared or rebuilt.
const StageStructureData& LevelBuilder::GetStageStructureDataByPosition(engine::Vector2 position) const {
    if (_stageStructureData.empty()) throw std::logic_error("LevelBuilder: the level has no stage");
    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < _stageStructureData.size(); ++i) {
        const engine::GameObject* root = _stageStructureData[i].StageGameObject();
        // A stage whose root is gone cannot win. If all roots are gone, best is still 0 and the
        // first stage is returned.
        if (root == nullptr) continue;
        const float distance = engine::Vector2::Distance(position, root->GetTransform().Position().XY());
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return _stageStructureData[best];
}
