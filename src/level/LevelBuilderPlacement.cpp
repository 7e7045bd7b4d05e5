/*
 * Places everything that stands in a level once its stages exist. Most steps read parallel lists
 * from the level record, take an object from the spawner and set its position, body and looks;
 * fans and corals are instead copied from templates and parented to their nearest stage. Boosters
 * are handled in two phases: SetBoostersOnScene only fills a list, and BringBoosters requests and
 * spends them after the whole build has succeeded. Inconsistent data mostly throws, which makes
 * the build fail, while a bad spinner or a missing lock counter is only logged and skipped.
 */
#include <optional>
#include <stdexcept>
#include <string>

#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Objects.h"
#include "field/IAnchor.h"
#include "field/IDropdownChecker.h"
#include "field/INormalColoredBallObject.h"
#include "field/IPetBuoyLocked.h"
#include "field/treasure/FanRotator.h"
#include "level/LevelBuilder.h"
#include "level/LevelDataScripObj.h"
#include "level/ObjectsStorage.h"
#include "play/PlayableObjectSpawner.h"

namespace {

// The kinds placed for a chosen booster and for the win-streak rewards: the middle size of each type.
constexpr PrefabName UserBoosterRowPrefab = PrefabName::BoosterRow2;
constexpr PrefabName UserBoosterCrossPrefab = PrefabName::BoosterCross2;
constexpr PrefabName UserBoosterMinePrefab = PrefabName::BoosterMine2;

// An object without a rigid body is only moved. The cast carries the enum's number over unchanged,
// so the level's body types and the engine's must keep matching values.
void Place(engine::GameObject& object, engine::Vector2 position, RigidbodyType2D bodyType) {
    object.GetTransform().SetPosition({position.x, position.y, 0.0f});
    if (engine::Rigidbody2D* body = object.GetComponent<engine::Rigidbody2D>())
        body->SetBodyType(static_cast<engine::RigidbodyType2D>(bodyType));
}

void RequestBooster(PrefabName kind, float delay) {
    PlayableObjectSpawner::Require().SpawnObjectInRandomPlaceOnScene(kind, typeid(INormalColoredBallObject),
                                                                     delay);
}

}  // namespace

engine::GameObject& LevelBuilder::Spawn(PrefabName kind) {
    return PlayableObjectSpawner::Require().SpawnOnScene(kind);
}

// The preset objects need the stage list to be complete, because the ones that are not dynamic
// look up their nearest stage.
void LevelBuilder::SetPlayableOnScene() {
    SetBallsOnScene();
    SetObjectsOnScene();
    SetBoostersOnScene();
    SetDecorativeGroundObjectOnScene();
    SetSpinnersOnScene();
}

void LevelBuilder::SetBallsOnScene() {
    const LevelDataScripObj& level = Level();
    const auto positions = level.GetBallOnScenePosition();
    const auto kinds = level.GetBallOnSceneId();
    const auto bodies = level.GetBallOnSceneRigidBodyTypes();
    // The list of kinds decides the count. Extra positions or bodies are ignored, but a missing
    // one throws std::out_of_range: with five kinds and four positions the fifth ball makes the
    // level fail.
    for (size_t i = 0; i < kinds.size(); ++i) Place(Spawn(kinds[i]), positions.at(i), bodies.at(i));
}

void LevelBuilder::SetObjectsOnScene() {
    const LevelDataScripObj& level = Level();
    const auto positions = level.GetObjectsOnScenePosition();
    const auto kinds = level.GetObjectsOnSceneId();
    const auto bodies = level.GetObjectsOnSceneRigidBodyTypes();
    for (size_t i = 0; i < kinds.size(); ++i) {
        engine::GameObject& object = Spawn(kinds[i]);
        Place(object, positions.at(i), bodies.at(i));
        // A part of the interface finds the first chest of a run as "Chest(Clone)-0".
        object.SetName(object.Name() + "-" + std::to_string(counttttt));
        // The counter is not reset between levels, so the numbers go on rising for as long as the
        // builder lives and only its first preset object gets "-0".
        ++counttttt;
        // Plain indexing is enough from here on, since the at() calls above have already checked
        // index i in both lists.
        if (bodies[i] != RigidbodyType2D::Dynamic) {
            // Bound to its stage: it leaves the field when that stage is cleared.
            engine::GameObject* holder = GetStageStructureDataByPosition(positions[i]).StagePlayableHolder();
            if (holder != nullptr) object.GetTransform().SetParent(&holder->GetTransform());
        }
    }
}

void LevelBuilder::SetBoostersOnScene() {
    // One running delay spaces out all boosters. With a first delay of 1, a gap of 0.5, row and
    // mine chosen and a streak of 2, the chosen ones come at 1 and 1.5, and the rewards, row and
    // cross, at 2 and 2.5.
    float delay = AccessorGameSessionSettings::BoosterSpawnDelay();
    engine::Debug::Log(std::string("\t user flag: ") +
                       (AccessorPlayerData::SelectBoosterRow() ? "True" : "False"));
    struct Chosen {
        bool selected;
        PrefabName kind;
        void (*clear)();
    };
    // Each entry pairs the selection flag with the action that pays for it. The lambdas capture
    // nothing, so they convert to plain function pointers that can be stored in the list and
    // called after this function has returned.
    const Chosen chosen[] = {
        {AccessorPlayerData::SelectBoosterRow(), UserBoosterRowPrefab,
         [] {
             // Paying means dropping the selection and taking one from the player's amount, so the
             // same choice is not applied again at the next level.
             EventsHolderPlayerData::SetStateBoosterLine(false);
             EventsHolderPlayerData::ChangeBoosterRowAmount(-1);
         }},
        {AccessorPlayerData::SelectBoosterCross(), UserBoosterCrossPrefab,
         [] {
             EventsHolderPlayerData::SetStateBoosterCross(false);
             EventsHolderPlayerData::ChangeBoosterCrossAmount(-1);
         }},
        {AccessorPlayerData::SelectBoosterMine(), UserBoosterMinePrefab,
         [] {
             EventsHolderPlayerData::SetStateBoosterMine(false);
             EventsHolderPlayerData::ChangeBoosterMineAmount(-1);
         }},
    };
    // Starts from an empty list, so nothing collected for an earlier build is brought in with this
    // one.
    _broughtBoosters.clear();
    for (const Chosen& booster : chosen) {
        if (!booster.selected) continue;
        _broughtBoosters.push_back({booster.kind, delay, booster.clear});
        delay += AccessorGameSessionSettings::DelayBetweenBoosterSpawn();
    }
    const float gap = AccessorGameSessionSettings::DelayBetweenBoosterSpawn();
    const int streak = AccessorPlayerData::WinStreakCount();
    // The rewards add up: a streak of 1 gives the row, 2 adds the cross, and 3 or more adds the
    // mine. They use the delay left over from the chosen boosters and so come after them.
    if (streak >= 1) _broughtBoosters.push_back({UserBoosterRowPrefab, delay, nullptr});
    if (streak >= 2) _broughtBoosters.push_back({UserBoosterCrossPrefab, delay + gap, nullptr});
    if (streak >= 3) _broughtBoosters.push_back({UserBoosterMinePrefab, delay + gap + gap, nullptr});
}

void LevelBuilder::BringBoosters() {
    // The list is taken over and the member emptied before any request, so a second call would
    // bring nothing twice.
    const std::vector<BroughtBooster> boosters = std::move(_broughtBoosters);
    _broughtBoosters.clear();
    for (const BroughtBooster& booster : boosters) {
        // The request goes first: if it throws, this booster has not been paid for.
        RequestBooster(booster.kind, booster.delay);
        if (booster.spend != nullptr) booster.spend();
    }
}

void LevelBuilder::SetDecorativeGroundObjectOnScene() {
    const LevelDataScripObj& level = Level();
    const auto kinds = level.GetDecorativeOnSceneId();
    // Leaves before the other lists are read, so a level without decorations need not supply them.
    if (kinds.empty()) return;
    const auto positions = level.GetDecorativeObjectsOnScenePosition();
    const auto scales = level.GetDecorativeObjectsOnSceneScale();
    const auto rotations = level.GetDecorativeObjectsOnSceneRotation();
    const auto orders = level.GetDecorativeSortingOrder();
    const auto colliders = level.GetDecorativeObjectOnSceneColliderActivity();
    for (size_t e = 0; e < kinds.size(); ++e) {
        // A Non entry places nothing but still uses up its index, which keeps the later entries
        // aligned with the other lists.
        if (kinds[e] == PrefabName::Non) continue;
        engine::GameObject& object = Spawn(kinds[e]);
        engine::Transform& transform = object.GetTransform();
        transform.SetPosition({positions.at(e).x, positions.at(e).y, 0.0f});
        transform.SetLocalScale({scales.at(e).x, scales.at(e).y, 0.0f});
        // Replaces the template's angles, unlike the ground meshes and stage backgrounds, where
        // the level's rotation is added.
        transform.SetEulerAngles(rotations.at(e));
        for (engine::Collider2D* collider : object.GetComponentsInChildren<engine::Collider2D>(true))
            collider->SetEnabled(colliders.at(e));
        // Gives the object's renderers consecutive orders, so its parts keep a fixed stacking
        // among themselves: an order of 5 with three renderers becomes 5, 6 and 7. Another
        // decoration whose order falls in that range will interleave with it.
        int k = 0;
        for (engine::SpriteRenderer* renderer : object.GetComponentsInChildren<engine::SpriteRenderer>(true))
            renderer->SetSortingOrder(orders.at(e) + k++);
    }
}

void LevelBuilder::SetSpinnersOnScene() {
    for (const LevelJsonData::Spinner& entry : Level().CurrentLevelJsonData().gameLevel.spinner) {
        const std::optional<PrefabName> kind = TryParsePrefabName(entry.objectId);
        // A spinner needs a known kind and at least an x and a y. One bad entry is logged and left
        // out, and the rest of the level still gets built.
        if (!kind || entry.position.size() < 2) {
            engine::Debug::LogError("LevelBuilder: spinner \"" + entry.objectId +
                                    "\" is no kind or has no point");
            continue;
        }
        engine::GameObject& spinner = Spawn(*kind);
        Place(spinner, {entry.position[0], entry.position[1]}, RigidbodyType2D::Kinematic);
        // A level that gives no scale keeps the template's size.
        const float scale = entry.scale > 0.0f ? entry.scale : 1.0f;
        spinner.GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
}

void LevelBuilder::SetCommonObjectsOnScene() {
    SpawnChecker();
    SpawnAnchors();
    SpawnFan();
    SpawnCoral();
    // Creates nothing itself but sets up locked lifebuoys that are already active, so it has to
    // follow the steps that place objects.
    SpawnPetLifebuoy();
}

void LevelBuilder::SpawnChecker() {
    const LevelDataScripObj& level = Level();
    const int checkers = level.DropdownCheckerBuoyAmount();
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    for (int c = 0; c < checkers; ++c) {
        // At least two points are needed. With points (2, 1) and (6, 1) and the lift of 0.9, the
        // left buoy goes to (6, 1.9) and the right one to (2, 1.9).
        const auto points = level.GetCheckerPoints(c);
        const auto ropePoints = level.GetDropdownCheckerBuoyRopePoints(c);
        engine::GameObject& checker = Spawn(PrefabName::DropDownChecker);
        ::IDropdownChecker* construct =
            registry.GetPoolManagerDataContainerOfTypeByGameObject(typeid(IDropdownChecker), checker)
                .IDropdownChecker();
        // The left buoy stands where the file's second buoy is, the right one at the first; both on the
        // water.
        construct->Construct({points[1].x, points[1].y + CheckerBuoyLift},
                             {points[0].x, points[0].y + CheckerBuoyLift}, ropePoints);
    }
}

void LevelBuilder::SpawnAnchors() {
    const LevelDataScripObj& level = Level();
    const int anchors = level.GetAnchorsAmount();
    // A level without anchors leaves here, before the hawser parameters or the registry are asked
    // for.
    if (anchors < 1) return;
    const auto parameters = level.GetAnchorsHawserParameters();
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    // There must be one parameter set per anchor; if the amount exceeds the list, at() throws and
    // the level fails.
    for (int i = 0; i < anchors; ++i) {
        engine::GameObject& anchor = Spawn(PrefabName::AnchorHawser);
        registry.GetPoolManagerDataContainerOfTypeByGameObject(typeid(IAnchor), anchor)
            .IAnchor()
            ->Construct(parameters.at(static_cast<size_t>(i)));
    }
}

engine::GameObject& LevelBuilder::StandOnStage(const engine::GameObject& original, engine::Vector2 position) {
    // Throws when the level has no stage, so a level with fans or corals needs at least one. If
    // the nearest stage's root is gone, the copy is made without a parent.
    engine::GameObject* root = GetStageStructureDataByPosition(position).StageGameObject();
    return engine::Instantiate(original, {position.x, position.y, 0.0f},
                               root != nullptr ? &root->GetTransform() : nullptr);
}

void LevelBuilder::SpawnFan() {
    const auto fans = Level().GetFans();
    if (fans.empty()) return;
    const engine::GameObject* original = _fanPrefab.Get();
    // The template is only required when the level actually has fans, so other levels build
    // without it being set.
    if (original == nullptr) throw std::logic_error("LevelBuilder: _fanPrefab is not set");
    for (const LevelDataScripObj::FanPlacement& entry : fans) {
        engine::GameObject& fan = StandOnStage(*original, entry.position);
        auto* rotator = fan.GetComponent<FanRotator>();
        // The copy already hangs under its stage root, so the clearing after this exception
        // removes it together with the tree.
        if (rotator == nullptr) throw std::logic_error("LevelBuilder: the fan template has no FanRotator");
        // Enabled again once set up, so the body takes the level's way of turning.
        fan.SetActive(false);
        // Only the exact text "Influenced" selects that type; any other value, including an empty
        // one, gives Rotation.
        rotator->_type =
            entry.fanType == "Influenced" ? FanRotator::Types::Influenced : FanRotator::Types::Rotation;
        // The direction is expressed by the sign: a speed of 30 with "Right" becomes -30, and with
        // any other text it stays 30.
        rotator->_speedRotate = entry.direction == "Right" ? -entry.speed : entry.speed;
        fan.SetActive(true);
    }
}

void LevelBuilder::SpawnCoral() {
    const auto corals = Level().GetCorals();
    if (corals.empty()) return;
    // The first template must be alive even if every coral would find one by its own name, because
    // it is the starting choice for each entry.
    if (_coralPrefabs.empty() || _coralPrefabs.front().Get() == nullptr)
        throw std::logic_error("LevelBuilder: _coralPrefabs is not set");
    for (const LevelDataScripObj::CoralPlacement& entry : corals) {
        const engine::GameObject* original = _coralPrefabs.front().Get();
        // A type "A" looks for a template named "CoralA". The search does not stop at a match, so
        // the last of several templates with the same name is used.
        for (const auto& coral : _coralPrefabs)
            if (coral.Get() != nullptr && coral->Name() == "Coral" + entry.type) original = coral.Get();
        StandOnStage(*original, entry.position);
    }
}

void LevelBuilder::SpawnPetLifebuoy() {
    const LevelDataScripObj& level = Level();
    const int lifebuoys = level.GetPetLifebuoyAmount();
    if (lifebuoys < 1) return;
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    // Counts only the locked lifebuoys that are active at this moment. With none of them, the
    // level's lifebuoy entries have no effect.
    const int locked = registry.GetObjectsAmountOfTypeByActiveState(typeid(IPetBuoyLocked), true);
    if (locked < 1) return;
    for (int b = 0; b < locked; ++b) {
        ::IPetBuoyLocked* buoy =
            registry.GetPoolManagerDataContainerOfTypeByPositionIdActiveState(typeid(IPetBuoyLocked), b, true)
                .IPetBuoyLocked();
        // Each locked lifebuoy goes through all of the level's entries, so several lifebuoys get
        // the same locks and amounts.
        for (int p = 0; p < lifebuoys; ++p) {
            const auto lockIds = level.GetPetLifebuoyLockId(p);
            const auto amounts = level.GetPetLifebuoyLocksAmountToCollect(p);
            // Stops at the shorter list: three lock ids with two amounts set up only locks 0 and
            // 1.
            for (size_t i = 0; i < lockIds.size() && i < amounts.size(); ++i) {
                // Skipping keeps the index, so the remaining locks still use their own counters:
                // amounts 3, 0, 2 fill counters 0 and 2 and leave counter 1 untouched.
                if (amounts[i] <= 0) continue;
                Log::LogOut(" color " + lockIds[i] + " chance : " + std::to_string(amounts[i]));
                // Each lock has a counter of its own: lock i of the entry shows in counter i.
                const auto counters =
                    buoy == nullptr ? std::vector<engine::Label*>{} : buoy->TextAmountToCollectCounter();
                // A missing lifebuoy gives an empty counter list, so each of its locks ends in the
                // warning below. Past that check the counter exists and therefore the lifebuoy
                // does too, which is why buoy is used there without another null test.
                engine::Label* counter = i < counters.size() ? counters[i] : nullptr;
                if (counter == nullptr) {
                    engine::Debug::LogWarning("LevelBuilder: the locked lifebuoy has no counter " +
                                              std::to_string(i));
                    continue;
                }
                counter->SetText(std::to_string(amounts[i]));
                Log::LogOut(counter->GetGameObject().Name());
                // The lock gets the same index as the counter whose text was just set, so the
                // amount shown and the amount to collect start out equal.
                buoy->ConstructLock(static_cast<int>(i), lockIds[i], amounts[i]);
            }
            // The locked lifebuoy on the field is the pet: no second, unlocked one is placed beside it.
        }
    }
}
