#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"
#include "field/FieldObjectAbstract.h"
#include "field/IBooster.h"
#include "field/boosters/BoosterRay.h"
#include "field/boosters/ObjectsToExplodeData.h"
#include "level/InterfaceRef.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

// The base of the row, cross and mine boosters. A booster appears (its Appearance clip, then Idle), merges
// with a touching booster of its type into a bigger one (both move together along a speed curve and leave,
// the one that found the partner placing the result), and explodes when tapped, hit or drawn from the shared
// exploding queue: its Exploding clip calls Explode (the rays of the concrete type destroy, push and queue
// what they reach) and, at its end, TryToExplodeNextBooster, which leaves the queue, hits another queued
// booster, switches taps back on once the queue has run empty, adds the collected score and leaves the
// field. Taps stay off from the first booster tap or hit until the queue is empty. Main thread only.
class FieldObjectBoosterAbstract : public FieldObjectAbstract, public IBooster {
public:
    enum class BoosterState { Idle = 0, Exploding = 1, Appearance = 2, Combining = 3 };

    struct BoosterAnimationClipData {
        BoosterState _boosterState = BoosterState::Idle;
        std::shared_ptr<const engine::AnimationClip> _animationClip;
    };

    // How a booster kind merges: the routine's step in seconds, the speed curve sampled at _speedCurveDt,
    // and the merge result per size index.
    struct CombineData {
        float _updateCombineMoveFrequency = 0.02f;
        float _speedCurveDt = 0.01f;
        engine::AnimationCurve _combiningSpeedCurve = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.5f);
        std::vector<PrefabName> _boostersToSpawnArray;
    };

    FieldObjectBoosterAbstract() = default;
    FieldObjectBoosterAbstract(const FieldObjectBoosterAbstract&) = default;

    // Creation: the base's, then the booster joins the scene's boosters (until it is destroyed), the merge
    // reaches are read from the settings, and Construct runs with the editor-set data.
    void Awake() override;
    // Enabling: unclaimed, merge timers reset, no score collected, no pending hit, then Appearance.
    void OnEnable() override;
    // Disabling: the explosion entries are forgotten and its tap block, if any, let go.
    void OnDisable() override;

    void Construct(int boosterSize, float updateCombineMoveFrequency, float speedCurveDt,
                   const engine::AnimationCurve& curve, std::vector<PrefabName> spawnList,
                   std::vector<BoosterAnimationClipData> clipData, engine::Animation* stateAnimation);
    void PrepareAnimations();
    // Plays the state's clip (stopping the playing one first when asked); false when the booster has none.
    // Appearance also switches the colliders on and the body dynamic and queues Idle behind it; without an
    // Appearance clip it plays Idle and answers false.
    bool LaunchState(BoosterState state, bool forceStopPreviousAnim);

    // IBooster.
    bool WillExplodeAfterCombining() const override { return _willExplodeAfterCombining; }
    bool IsCombining() const override { return _isCombining; }
    void LaunchCombining(engine::GameObject& objectToCombineWith, PrefabName objectToSpawn) override;
    void LaunchCombineMovingToTarget(engine::GameObject& target, float duration) override;
    int GetBoosterSize() const override { return _boosterSizeAbstr - 1; }
    BoosterTypes GetBoosterType() const override { return _boosterType; }
    // The explosion: sound, claim, off the field and out of physics, the type's rays, each entry destroyed
    // or pushed after a delay that grows with its distance, and the booster joins the exploding queue.
    void Explode() override;

    // The update tick: looks for a merging partner.
    void EvilUpdate() override;
    // The first other free booster of this type within the sum of both merge reaches, in creation order;
    // null for a mine.
    engine::GameObject* GetBoosterToConnectWith() const;

    using FieldObjectAbstract::ObjectHitByUser;
    // A tap on a free booster on the field: taps blocked in its name, claimed, Exploding; spends a move.
    bool ObjectHitByUser(float delay) override;
    // A hit on a booster on the field: a merging one only notes it; any other blocks taps in its name and
    // explodes. The delay is not used.
    void ObjectHit(float delay) override;
    bool ReactsToHit() const override { return true; }
    void PlaySoundOfDestruction() override;

    // Clip events.
    void OnChangeTapSystem();
    void TryToExplodeNextBooster();
    // The booster lets go of its tap block; with no booster left to explode a save is requested too.
    void OnEnableTappingState(int boosterAmount);
    void ApplyScore();

    // Destroys an entry's object after `delay`, or, for a booster, queues it without hitting it; scores it.
    void ExplodeObject(float delay, engine::GameObject& object);
    // Moves the body by the push after `delay`, then adds push × multiplier as a force.
    void ExplosionMove(float delay, engine::Rigidbody2D* body, engine::Vector2 push, float multiplier);
    const ObjectsToExplodeData& GetExplosionData() const { return _objeectsToExplodeData; }
    void CleareExplodeData() { _objeectsToExplodeData.Clear(); }
    int TotalScoreAmount() const { return _totalScoreAmount; }

    // The rays of the type from the booster's current position, in casting order.
    virtual std::vector<BoosterRay> ExplosionRays() const { return {}; }
    // The distance over which entry delays grow to BoosterExplosionDuration.
    virtual float ExplosionReach() const { return 0.0f; }

    // Shared by every booster of the run: the boosters waiting to explode or exploding, in order.
    static std::vector<InterfaceRef<IFieldObject>>& BoostersToExplode();

    // Editor-set.
    BoosterTypes _boosterType = BoosterTypes::Row;
    int _boosterSize = 1;  // 1 to 3
    engine::Ref<engine::Animation> _stateAnimation;
    std::vector<BoosterAnimationClipData> _animationClipData;
    CombineData _combineData;
    float _force = 0.0f;

protected:
    // An editor-set settings list read at the booster's size index; 0 (with an error) when it is too short.
    template <class T>
    T SettingForSize(const std::vector<T>& values) const;

private:
    static bool IsMineKind(PrefabName kind);
    float ConnectingDistance(PrefabName kind) const;
    engine::Routine CombineMoveTo(engine::Ref<engine::GameObject> target, float step,
                                  PrefabName objectIdToSpawn, engine::Ref<engine::GameObject> partner);
    void FinishCombining(engine::GameObject* target, PrefabName objectIdToSpawn, engine::GameObject* partner);
    engine::Routine ExplosionMoveWithDelay(float delay, engine::Ref<engine::Rigidbody2D> body,
                                           engine::Vector2 push, float multiplier);
    // Without an Exploding clip the booster still explodes and leaves the queue, on its own timing.
    engine::Routine ExplodeWithoutClip();
    void StartExploding();
    static void Enqueue(IFieldObject& booster);
    // Still able to take its turn in the queue: on the field, or exploding already.
    bool CanStillExplode() const;
    void LeaveTheField();
    // Blocks the field's taps in this booster's name, or lets go of its block.
    void BlockTaps(bool block);

    int _boosterSizeAbstr = 1;
    bool _willExplodeAfterCombining = false;
    bool _isCombining = false;
    bool _exploded = false;
    bool _explodingWithoutClip = false;
    float _timeRemainCombine = 0.0f;
    float _tCombine = 0.0f;
    float _combineDuration = 0.0f;
    float _speedCurveTotalArea = 0.0f;
    std::vector<float> _speedAreaArray;
    engine::AnimationCurve _combiningSpeedCurve;
    float _updateCombineMoveFrequency = 0.02f;
    float _speedCurveDt = 0.01f;
    std::vector<PrefabName> _boostersToSpawnArray;
    int _totalScoreAmount = 0;
    engine::Ref<engine::Animation> _stateAnimationAbstr;
    std::vector<BoosterAnimationClipData> _animationClipDataAbstr;
    std::unordered_map<BoosterState, std::shared_ptr<const engine::AnimationClip>>
        _bosterStateAnimationDictionary;
    ObjectsToExplodeData _objeectsToExplodeData;
};

template <class T>
T FieldObjectBoosterAbstract::SettingForSize(const std::vector<T>& values) const {
    const auto index = static_cast<std::size_t>(GetBoosterSize());
    if (index < values.size()) return values[index];
    engine::Debug::LogError("Booster \"" + GetGameObject().Name() + "\": no setting for size index " +
                            std::to_string(index));
    return T{};
}
