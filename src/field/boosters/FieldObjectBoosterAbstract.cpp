/*
 * Runs a booster's life on the field: appearing, merging with a neighbour and exploding in a
 * chain. EvilUpdate finds a partner, both boosters move together in CombineMoveTo, and the one
 * that started the merge spawns the result. A tap or hit claims the booster and plays its
 * exploding clip, or runs ExplodeWithoutClip when there is none. Explode must come before
 * TryToExplodeNextBooster: the first puts reached boosters into a queue shared by the run, the
 * second sets off one of them, pays the score and takes this booster off the field.
 */
#include "field/boosters/FieldObjectBoosterAbstract.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "app/player/AccessorPlayerData.h"
#include "app/player/PlayerDataBuffer.h"
#include "app/score/AccessorScoreForObjectData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/log/Log.h"
#include "core/qel/QelInvokerMethods.h"
#include "core/tools/CurveTools.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipMethods.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"
#include "engine/runtime/Time.h"
#include "field/boosters/BoosterRayCaster.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "play/PlayableObjectSpawner.h"
#include "play/ScoreCalculator.h"
#include "play/TouchSystemPlayableObject.h"

namespace {

// What every booster of the run shares; fresh with every runtime.
struct BoosterFieldState : engine::RuntimeSystem {
    // Boosters waiting for their turn in the chain, plus those that have exploded but not yet
    // finished. Enqueue keeps the entries unique.
    std::vector<InterfaceRef<IFieldObject>> boostersToExplode;
    // Every booster from its creation on, in creation order; destroyed ones read null.
    std::vector<engine::Ref<FieldObjectBoosterAbstract>> sceneBoosters;
    // Merge reach by booster kind, filled in Awake. A kind without an entry counts as reach 0.
    std::unordered_map<PrefabName, float> connectingDistance;
};

BoosterFieldState& State() {
    return engine::Runtime::Require().GetOrAddSystem<BoosterFieldState>();
}

// Makes these methods callable by name from animation clips, which is how an exploding clip can
// time the blast and the hand-over to the next booster. The names must match those used in the
// clips.
const bool boosterClipMethods =
    engine::ClipMethods::Register(&FieldObjectBoosterAbstract::Explode, "Explode") &&
    engine::ClipMethods::Register(&FieldObjectBoosterAbstract::TryToExplodeNextBooster,
                                  "TryToExplodeNextBooster") &&
    engine::ClipMethods::Register(&FieldObjectBoosterAbstract::OnChangeTapSystem, "OnChangeTapSystem");

// Ordered by size, so index 0 is size 1; Awake pairs this order with the combine distances from
// the settings.
constexpr PrefabName RowKinds[] = {PrefabName::BoosterRow, PrefabName::BoosterRow2, PrefabName::BoosterRow3};
constexpr PrefabName CrossKinds[] = {PrefabName::BoosterCross, PrefabName::BoosterCross2,
                                     PrefabName::BoosterCross3};

engine::Vector2 Flat(const engine::Vector3& point) {
    return {point.x, point.y};
}

// Can be null when the object has no field record; callers test for it.
PoolManagerDataContainer* FieldRecordOf(const engine::GameObject& object) {
    return ObjectsStorage::RequireRegistry().GetPoolManagerDataContainerOfTypeByGameObjectIfExists(
        typeid(IFieldObject), &object);
}

}  // namespace

std::vector<InterfaceRef<IFieldObject>>& FieldObjectBoosterAbstract::BoostersToExplode() {
    return State().boostersToExplode;
}

void FieldObjectBoosterAbstract::Awake() {
    FieldObjectAbstract::Awake();
    BoosterFieldState& state = State();
    // Destroyed boosters leave the list here, so it never grows past the boosters alive.
    std::erase_if(state.sceneBoosters, [](const engine::Ref<FieldObjectBoosterAbstract>& booster) {
        return booster.Get() == nullptr;
    });
    // The entry is made once at creation and stays while the booster is disabled, so anyone
    // walking the list has to check that the booster is active.
    state.sceneBoosters.emplace_back(this);
    const std::vector<float>& rowReach = AccessorGameSessionSettings::BoosterRowCombineDistance();
    const std::vector<float>& crossReach = AccessorGameSessionSettings::BoosterCrossCombineDistance();
    // A settings list shorter than three leaves the larger kinds without an entry: row distances
    // {1.5, 2} give BoosterRow 1.5 and BoosterRow2 2, while BoosterRow3 reads as 0.
    for (std::size_t i = 0; i < 3; ++i) {
        if (i < rowReach.size()) state.connectingDistance[RowKinds[i]] = rowReach[i];
        if (i < crossReach.size()) state.connectingDistance[CrossKinds[i]] = crossReach[i];
    }
    Construct(_boosterSize, _combineData._updateCombineMoveFrequency, _combineData._speedCurveDt,
              _combineData._combiningSpeedCurve, _combineData._boostersToSpawnArray, _animationClipData,
              _stateAnimation.Get());
}

void FieldObjectBoosterAbstract::Construct(int boosterSize, float updateCombineMoveFrequency,
                                           float speedCurveDt, const engine::AnimationCurve& curve,
                                           std::vector<PrefabName> spawnList,
                                           std::vector<BoosterAnimationClipData> clipData,
                                           engine::Animation* stateAnimation) {
    // Sizes outside 1 to 3 are pulled to the nearest end: 0 becomes 1, 5 becomes 3.
    _boosterSizeAbstr = std::clamp(boosterSize, 1, 3);
    _updateCombineMoveFrequency = updateCombineMoveFrequency;
    _speedCurveDt = speedCurveDt;
    _combiningSpeedCurve = curve;
    _boostersToSpawnArray = std::move(spawnList);
    _stateAnimationAbstr = stateAnimation;
    _animationClipDataAbstr = std::move(clipData);
    _speedAreaArray.clear();
    _speedCurveTotalArea = 0.0f;
    // Without a step or curve the area stays 0, and CombineMoveTo then uses plain elapsed time as
    // its share. Such a booster starts no merge itself, but it can still be moved as a partner.
    if (_speedCurveDt > 0.0f && _combiningSpeedCurve.Length() > 0)
        _speedAreaArray =
            CurveTools::GetDiscretizedCurve(_speedCurveTotalArea, _speedCurveDt, _combiningSpeedCurve);
    // Has to run before the lookup below, which takes the combine duration from the clip
    // dictionary filled here.
    PrepareAnimations();
    const auto combining = _bosterStateAnimationDictionary.find(BoosterState::Combining);
    _combineDuration = combining != _bosterStateAnimationDictionary.end()
                           ? combining->second->Length()
                           : AccessorGameSessionSettings::BoosterCombineTime();
}

void FieldObjectBoosterAbstract::PrepareAnimations() {
    _bosterStateAnimationDictionary.clear();
    if (_animationClipDataAbstr.empty()) {
        engine::Debug::LogError("\t Booster has no animation clips data");
        return;
    }
    engine::Animation* animation = _stateAnimationAbstr.Get();
    for (const BoosterAnimationClipData& entry : _animationClipDataAbstr) {
        // A bad entry is logged and skipped, so the other states keep their clips. A state left
        // without a clip makes LaunchState return false.
        if (animation == nullptr || entry._animationClip == nullptr) {
            engine::Debug::LogError(
                std::string("\t ") + GetGameObject().Name() +
                (animation == nullptr ? " has no animation component" : " has an empty clip"));
            continue;
        }
        // The clip is added under its own name because LaunchState plays it by that name.
        animation->AddClip(entry._animationClip, entry._animationClip->Name());
        // If two entries name the same state, the later one wins.
        _bosterStateAnimationDictionary[entry._boosterState] = entry._animationClip;
    }
}

// Brings back the state of a fresh booster each time it is enabled, since a pooled one still
// carries the timers, flags and score of its last use.
void FieldObjectBoosterAbstract::OnEnable() {
    FieldObjectAbstract::OnEnable();
    _timeRemainCombine = AccessorGameSessionSettings::BoosterCombineTime();
    _tCombine = 0.0f;
    _isCombining = false;
    _totalScoreAmount = 0;
    // A reused booster must not carry the last merge's pending hit into its next one.
    _willExplodeAfterCombining = false;
    // Explode returns at once while this is set, so a reused booster could not go off without the
    // reset.
    _exploded = false;
    _explodingWithoutClip = false;
    LaunchState(BoosterState::Appearance, true);
}

void FieldObjectBoosterAbstract::OnDisable() {
    CleareExplodeData();
    // A booster taken off the field before its turn (a stage clearing, any removal) gives the taps back.
    BlockTaps(false);
}

void FieldObjectBoosterAbstract::BlockTaps(bool block) {
    using Touch = TouchSystemPlayableObject;
    if (block) {
        Touch::Block(Touch::Blocker::Booster, GetInstanceID());
    } else {
        Touch::Unblock(Touch::Blocker::Booster, GetInstanceID());
    }
}

// Returns true when the clip of the requested state was started. StartExploding relies on a false
// result to choose the path without a clip.
bool FieldObjectBoosterAbstract::LaunchState(BoosterState state, bool forceStopPreviousAnim) {
    engine::Animation* animation = _stateAnimationAbstr.Get();
    if (forceStopPreviousAnim && animation != nullptr) animation->Stop();
    const auto clipOf = [this](BoosterState wanted) -> const engine::AnimationClip* {
        const auto found = _bosterStateAnimationDictionary.find(wanted);
        return found != _bosterStateAnimationDictionary.end() ? found->second.get() : nullptr;
    };
    switch (state) {
        case BoosterState::Idle:
        case BoosterState::Exploding:
        case BoosterState::Combining: {
            const engine::AnimationClip* clip = clipOf(state);
            if (clip == nullptr || animation == nullptr) return false;
            animation->Play(clip->Name());
            return true;
        }
        case BoosterState::Appearance: {
            const engine::AnimationClip* appearance = clipOf(BoosterState::Appearance);
            if (appearance == nullptr || animation == nullptr) {
                // With no appearance clip to play, the booster goes straight to idle, and the
                // result is still false.
                LaunchState(BoosterState::Idle, false);
                return false;
            }
            // Merging and exploding both switch the collider and the body off, so a reused booster
            // gets them back here.
            ChangeColliderActiveState(true);
            ChangeRigidBodyDynamicState(true);
            animation->Play(appearance->Name());
            // Queued, so idle follows once the appearance has finished.
            if (const engine::AnimationClip* idle = clipOf(BoosterState::Idle))
                animation->PlayQueued(idle->Name());
            return true;
        }
    }
    return false;
}

bool FieldObjectBoosterAbstract::IsMineKind(PrefabName kind) {
    return kind == PrefabName::BoosterMine || kind == PrefabName::BoosterMine2 ||
           kind == PrefabName::BoosterMine3;
}

float FieldObjectBoosterAbstract::ConnectingDistance(PrefabName kind) const {
    const auto& reach = State().connectingDistance;
    const auto found = reach.find(kind);
    return found != reach.end() ? found->second : 0.0f;
}

// Starts at most one merge per call, and needs a spawn list and a speed curve to do so. A booster
// already claimed by a hit or by another merge is left alone.
void FieldObjectBoosterAbstract::EvilUpdate() {
    if (_boostersToSpawnArray.empty() || _speedCurveDt <= 0.0f || _combiningSpeedCurve.Length() == 0) return;
    if (IsInUse() || _isCombining) return;
    engine::GameObject* partner = GetBoosterToConnectWith();
    if (partner == nullptr) return;
    const IBooster* partnerBooster = partner->GetComponent<FieldObjectBoosterAbstract>();
    // The larger of the two sizes is the index of the result, capped at the last entry. With a
    // list of three, sizes 1 and 2 give index 2, and two boosters of size 3 also give index 2
    // instead of running past the end.
    const int index = std::min(std::max(GetBoosterSize(), partnerBooster->GetBoosterSize()),
                               static_cast<int>(_boostersToSpawnArray.size()) - 1);
    LaunchCombining(*partner, _boostersToSpawnArray[static_cast<std::size_t>(index)]);
}

// Returns the first fitting booster in creation order, which need not be the nearest. Mines are
// excluded on both sides, as seekers and as partners.
engine::GameObject* FieldObjectBoosterAbstract::GetBoosterToConnectWith() const {
    if (IsMineKind(GetObjectId())) return nullptr;
    const engine::Vector2 own = Flat(GetTransform().Position());
    const float ownReach = ConnectingDistance(GetObjectId());
    for (const engine::Ref<FieldObjectBoosterAbstract>& entry : State().sceneBoosters) {
        const FieldObjectBoosterAbstract* booster = entry.Get();
        if (booster == nullptr || booster == this) continue;
        engine::GameObject& object = booster->GetGameObject();
        if (!object.ActiveInHierarchy()) continue;
        const PoolManagerDataContainer* record = FieldRecordOf(object);
        // A booster already taken off the field (a stage clearing) is no partner either.
        if (record == nullptr || !record->IsActiveOnScene() || IsMineKind(record->ObjectId())) continue;
        const float distance = engine::Vector2::Distance(own, Flat(object.GetTransform().Position()));
        // The two reaches add up: with 1.5 and 2, boosters up to 3.5 apart can merge.
        if (distance > ownReach + ConnectingDistance(record->ObjectId())) continue;
        // Claimed boosters are passed over, so one booster cannot be drawn into two merges.
        if (booster->IsCombining() || booster->IsInUse()) continue;
        if (booster->GetBoosterType() != _boosterType) continue;
        return &object;
    }
    return nullptr;
}

void FieldObjectBoosterAbstract::LaunchCombining(engine::GameObject& objectToCombineWith,
                                                 PrefabName objectToSpawn) {
    // Both flags go up before anything else, so neither this booster's next EvilUpdate nor another
    // booster's search picks it again.
    SetIsInUse(true);
    _isCombining = true;
    // The partner is sent towards this booster while this one moves towards it, so they meet in
    // between.
    if (auto* partner = objectToCombineWith.GetComponent<FieldObjectBoosterAbstract>())
        partner->LaunchCombineMovingToTarget(GetGameObject(), _combineDuration);
    ChangeColliderActiveState(false);
    ChangeRigidBodyDynamicState(false);
    LaunchState(BoosterState::Combining, false);
    // The partner is passed twice: as the target to move to, and as the booster whose pending hit
    // FinishCombining reads.
    StartCoroutine(CombineMoveTo(&objectToCombineWith, _updateCombineMoveFrequency, objectToSpawn,
                                 &objectToCombineWith));
}

void FieldObjectBoosterAbstract::LaunchCombineMovingToTarget(engine::GameObject& target, float duration) {
    _isCombining = true;
    _combineDuration = duration;
    SetIsInUse(true);
    ChangeColliderActiveState(false);
    ChangeRigidBodyDynamicState(false);
    LaunchState(BoosterState::Combining, false);
    // Kind Non and no partner mean that this side spawns nothing at the end, so a pair yields one
    // result.
    StartCoroutine(CombineMoveTo(&target, _updateCombineMoveFrequency, PrefabName::Non, nullptr));
}

// Moves the booster towards its target in steps until the combine time is used up, then finishes
// the merge. The target is held as a Ref and read again after each wait, because it can be
// destroyed in the meantime.
engine::Routine FieldObjectBoosterAbstract::CombineMoveTo(engine::Ref<engine::GameObject> target, float step,
                                                          PrefabName objectIdToSpawn,
                                                          engine::Ref<engine::GameObject> partner) {
    const float combineTime = AccessorGameSessionSettings::BoosterCombineTime();
    for (;;) {
        co_await engine::WaitForSeconds(step);
        _timeRemainCombine -= engine::Time::DeltaTime() + step;
        engine::GameObject* targetObject = target.Get();
        // A lost target ends the movement early but still leads to FinishCombining. The test on
        // the combine time also protects the division below.
        if (_timeRemainCombine <= 0.0f || targetObject == nullptr || combineTime <= 0.0f) break;
        _tCombine = 1.0f - _timeRemainCombine / combineTime;
        // Elapsed time as a fraction, replaced by the passed part of the curve's area when a curve
        // is available; that makes the speed follow the curve.
        float share = _tCombine;
        if (_speedAreaArray.size() >= 2 && _speedCurveTotalArea > 0.0f)
            share =
                CurveTools::GetDiscretizedArrayPassedArea(_tCombine, _speedAreaArray, _speedCurveTotalArea) /
                _speedCurveTotalArea;
        engine::Transform& transform = GetTransform();
        const engine::Vector3 from = transform.Position();
        const engine::Vector3 to = targetObject->GetTransform().Position();
        // The share applies to the current position, not to the starting point, so the steps
        // compound. From 4 units away, a share of 0.25 leaves 3, and a following 0.5 leaves 1.5 if
        // the target stands still.
        transform.SetPosition(from * (1.0f - share) + to * share);
    }
    FinishCombining(target.Get(), objectIdToSpawn, partner.Get());
}

// Both sides of a merge end here and are taken off the scene; the side with a kind to spawn also
// creates the result at its own position.
void FieldObjectBoosterAbstract::FinishCombining(engine::GameObject* target, PrefabName objectIdToSpawn,
                                                 engine::GameObject* partner) {
    if (target != nullptr) GetTransform().SetPosition(target->GetTransform().Position());
    PlayableObjectSpawner& spawner = PlayableObjectSpawner::Require();
    if (objectIdToSpawn != PrefabName::Non) {
        const auto* partnerBooster =
            partner != nullptr ? partner->GetComponent<FieldObjectBoosterAbstract>() : nullptr;
        // Either booster may have been hit during the merge. OnDisable leaves the flag alone, so
        // it can still be read if the partner was disabled first.
        if (!_willExplodeAfterCombining && partnerBooster != nullptr)
            _willExplodeAfterCombining = partnerBooster->WillExplodeAfterCombining();
        engine::GameObject& merged = spawner.SpawnBosterOnScene(objectIdToSpawn, _willExplodeAfterCombining);
        merged.GetTransform().SetPosition(GetTransform().Position());
        // The spawner does nothing with the wish; the hit that came during the merge lands on the result.
        if (_willExplodeAfterCombining) {
            if (auto* result = merged.GetComponent<FieldObjectBoosterAbstract>()) result->ObjectHit(0.0f);
        }
    }
    spawner.RemoveFromScene(GetGameObject(), GetObjectId(), PrefabName::Non, 0.0f);
}

// A refused tap returns false and changes nothing. After an accepted one, the in-use flag makes
// further taps on this booster fail.
bool FieldObjectBoosterAbstract::ObjectHitByUser(float /*delay*/) {
    // Taps go off only for a tap that starts an explosion: a refused tap must not leave them off for good.
    if (!IsActiveOnScene() || IsInUse() || _isCombining) return false;
    BlockTaps(true);
    SetIsInUse(true);
    StartExploding();
    return true;
}

// Unlike a tap, a hit is accepted while the booster is in use: the ray that reached it has already
// claimed it, and its turn in the queue arrives through this method. During a merge the hit is
// remembered for the result.
void FieldObjectBoosterAbstract::ObjectHit(float /*delay*/) {
    if (!IsActiveOnScene()) return;
    if (_isCombining) {
        _willExplodeAfterCombining = true;
        return;
    }
    BlockTaps(true);
    SetIsInUse(true);
    StartExploding();
}

void FieldObjectBoosterAbstract::StartExploding() {
    // With a clip, the clip drives the explosion. Without one, the flag keeps a second hit from
    // starting the routine again.
    if (LaunchState(BoosterState::Exploding, false) || _explodingWithoutClip) return;
    _explodingWithoutClip = true;
    StartCoroutine(ExplodeWithoutClip());
}

engine::Routine FieldObjectBoosterAbstract::ExplodeWithoutClip() {
    Explode();
    // Delayed pushes run as routines of this booster and can wait up to the full explosion
    // duration, so it stays on the field that long before finishing.
    co_await engine::WaitForSeconds(AccessorGameSessionSettings::BoosterExplosionDuration());
    co_await engine::NextFrame();
    TryToExplodeNextBooster();
}

void FieldObjectBoosterAbstract::PlaySoundOfDestruction() {
    EventsHolderAudio::EffectExplosion();
}

void FieldObjectBoosterAbstract::OnChangeTapSystem() {
    BlockTaps(true);
    Log::LogOut(std::string("TouchStateSystem STATE : ") +
                    TouchSystemPlayableObject::StateName(TouchSystemPlayableObject::TouchStateCurrent()),
                Log::ColorOk());
}

// Does the blast itself: casts the rays, then gives each recorded object its hit or push with a
// delay that grows with distance. The booster stays in the scene until TryToExplodeNextBooster.
void FieldObjectBoosterAbstract::Explode() {
    if (_exploded) return;
    _exploded = true;
    PlaySoundOfDestruction();
    // The booster is claimed and its collider switched off before casting, because the rays start
    // at or near its own centre.
    SetIsInUse(true);
    SetIsActiveOnScene(false);
    ChangeRigidBodyDynamicState(false);
    ChangeColliderActiveState(false);
    _objeectsToExplodeData.Clear();
    const int stopperLayer = BoosterRayCaster::ExplosionStopperLayer();
    for (const BoosterRay& ray : ExplosionRays())
        BoosterRayCaster::Cast(ray, stopperLayer, _objeectsToExplodeData);
    const float reach = ExplosionReach();
    const float duration = AccessorGameSessionSettings::BoosterExplosionDuration();
    const float multiplier = AccessorGameSessionSettings::BoosterForceMultiplier();
    // A copy: a queued booster or a hit ball must not change the entries being walked.
    const ObjectsToExplodeData entries = _objeectsToExplodeData;
    for (std::size_t i = 0; i < entries.Count(); ++i) {
        engine::GameObject* object = entries._objects[i].Get();
        if (object == nullptr) continue;
        // The blast spreads outwards at an even speed: with duration 0.4 and reach 6, an object at
        // distance 3 reacts after 0.2. A reach of 0 makes everything react without delay.
        const float delay = reach > 0.0f ? duration * entries._distanceToOrigin[i] / reach : 0.0f;
        if (entries._explode[i]) {
            ExplodeObject(delay, *object);
        } else {
            ExplosionMove(delay, object->GetComponent<engine::Rigidbody2D>(), entries._moveForece[i],
                          multiplier);
        }
    }
    // The booster queues itself until its own turn ends, so another booster finishing in the
    // meantime does not find the queue empty and end the chain early.
    Enqueue(*this);
}

void FieldObjectBoosterAbstract::ExplodeObject(float delay, engine::GameObject& object) {
    PoolManagerDataContainer* record = FieldRecordOf(object);
    IFieldObject* fieldObject = record != nullptr ? record->IFieldObject() : nullptr;
    if (fieldObject == nullptr) return;
    const PrefabName kind = record->ObjectId();
    // Scores add up on this booster and are paid in one sum by ApplyScore at the end of its turn.
    _totalScoreAmount += ScoreCalculator::Calc(kind, 1, true);
    if (record->CheckIfContains(typeid(IBooster))) {
        // A reached booster waits for its turn in the queue rather than going off at once.
        _totalScoreAmount += AccessorScoreForObjectData::GetScoreForObject(kind);
        Enqueue(*fieldObject);
        return;
    }
    fieldObject->ObjectHit(delay);
}

void FieldObjectBoosterAbstract::ExplosionMove(float delay, engine::Rigidbody2D* body, engine::Vector2 push,
                                               float multiplier) {
    StartCoroutine(ExplosionMoveWithDelay(delay, body, push, multiplier));
}

engine::Routine FieldObjectBoosterAbstract::ExplosionMoveWithDelay(float delay,
                                                                   engine::Ref<engine::Rigidbody2D> body,
                                                                   engine::Vector2 push, float multiplier) {
    // The body is looked up again after the wait, as its object may be gone by then. An object
    // without a body ends here too.
    co_await engine::WaitForSeconds(delay);
    engine::Rigidbody2D* live = body.Get();
    if (live == nullptr) co_return;
    // The push is used twice: unscaled as a shift in position, and scaled as a force. A push of
    // 0.5 with multiplier 20 moves the body by 0.5 and adds a force of 10.
    live->MovePosition(live->Position() + push);
    live->AddForce(push * multiplier);
}

void FieldObjectBoosterAbstract::Enqueue(IFieldObject& booster) {
    std::vector<InterfaceRef<IFieldObject>>& queue = BoostersToExplode();
    // A booster can arrive here twice, first when another's ray reaches it and again from its own
    // Explode.
    const bool queued = std::any_of(queue.begin(), queue.end(), [&](const InterfaceRef<IFieldObject>& entry) {
        return entry.Get() == &booster;
    });
    if (!queued) queue.emplace_back(&booster);
}

bool FieldObjectBoosterAbstract::CanStillExplode() const {
    // Explode clears the on-scene flag, so an exploded booster has to be recognised by _exploded;
    // otherwise its entry would be dropped before it had finished.
    return GetGameObject().ActiveInHierarchy() && (_exploded || IsActiveOnScene());
}

// Ends this booster's turn: cleans the queue, passes the explosion on, releases its tap block,
// pays the score and leaves the field.
void FieldObjectBoosterAbstract::TryToExplodeNextBooster() {
    std::vector<InterfaceRef<IFieldObject>>& queue = BoostersToExplode();
    Log::LogOut("_boostersToExplode.Count : " + std::to_string(queue.size()));
    if (engine::Animation* animation = _stateAnimationAbstr.Get()) animation->Stop();
    // Entries that can never take their turn (destroyed, parked or taken off the field by a clearing) would
    // keep taps off for good.
    std::erase_if(queue, [this](const InterfaceRef<IFieldObject>& entry) {
        IFieldObject* booster = entry.Get();
        if (booster == nullptr || booster == this) return true;
        // Entries of another type cannot be checked this way and stay in the queue.
        const auto* other = dynamic_cast<const FieldObjectBoosterAbstract*>(booster);
        return other != nullptr && !other->CanStillExplode();
    });
    const bool empty = queue.empty();
    if (!empty) {
        // The draw is random, so chains do not follow the order in which boosters were reached.
        // The chosen entry remains queued and is removed when that booster ends its own turn.
        IFieldObject* next =
            queue[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(queue.size())))].Get();
        // Comes before the release below, so the next booster's tap block is in place first and
        // taps do not open between two explosions. The hit may add entries to the queue, which is
        // why the pointer was taken out beforehand.
        next->ObjectHit(0.0f);
    }
    OnEnableTappingState(empty ? 0 : static_cast<int>(queue.size()));
    ApplyScore();
    LeaveTheField();
}

void FieldObjectBoosterAbstract::OnEnableTappingState(int boosterAmount) {
    // The next booster, when there is one, already blocks in its own name.
    BlockTaps(false);
    // The forced update of the player data waits for the end of the chain, when no booster is left
    // in the queue.
    if (boosterAmount == 0) AccessorPlayerData::DataUpdateForceed();
}

// Sends the same total to both event systems, even when it is 0. The sum is not cleared here but
// in OnEnable, so a second call in the same use would pay it again.
void FieldObjectBoosterAbstract::ApplyScore() {
    EventsHolderPlayerData::ChangeScoreAmount(_totalScoreAmount);
    QelInvokerMethods::Invoke(PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnChangeScoreAmount),
                              _totalScoreAmount);
}

// Comes last in the turn, because removal can disable the booster and with that clear its
// explosion data.
void FieldObjectBoosterAbstract::LeaveTheField() {
    // Explode took the booster off the registry's field, and the spawner removes only what is on it.
    if (GetGameObject().ActiveInHierarchy() && !IsActiveOnScene()) SetIsActiveOnScene(true);
    PlayableObjectSpawner::Require().RemoveFromScene(GetGameObject(), GetObjectId(), PrefabName::Non, 0.0f);
}
