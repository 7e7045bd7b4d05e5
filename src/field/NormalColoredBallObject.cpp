/*
 * Carries a ball from creation through taps and hits to its removal. A tap claims the ball,
 * gathers its group, adds the score and starts ExplodeSelf; that coroutine then sends delayed
 * ObjectHit calls to the members, which run the same coroutine for themselves. Two flags steer
 * this: the claim keeps other taps and searches away, while _exploding lets a pop start once per
 * enabling. The group list and the distance list run in parallel, so they are filled, sorted and
 * cleared together. OnEnable resets what a reused ball brings along from its previous use.
 */
#include "field/NormalColoredBallObject.h"

#include <algorithm>
#include <string>

#include "app/player/PlayerDataBuffer.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/qel/QelInvokerMethods.h"
#include "core/tools/MagicTools.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "field/BallGroupSearch.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "play/PlayableObjectSpawner.h"
#include "play/ScoreCalculator.h"

namespace {

// The lone ball's squash: out over 0.25 s, back over 0.15 s.
constexpr float SquashScaleX = 1.25f;
constexpr float SquashScaleY = 0.75f;
constexpr float SquashOutDuration = 0.25f;
constexpr float SquashBackDuration = 0.15f;

// Awake adds each clip under the clip's own name, while playing goes by these strings, so a clip
// asset has to be named exactly like the string for its type.
const char* ClipName(BallAnimationDataHolder::AnimationType type) {
    using Type = BallAnimationDataHolder::AnimationType;
    switch (type) {
        case Type::Appearance: return "Appearance";
        case Type::Idle: return "Idle";
        case Type::HintActive: return "HintActive";
        case Type::HintPassive: return "HintPassive";
        case Type::Destruction: return "Destruction";
        case Type::Non: break;
    }
    return "Non";
}

}  // namespace

void NormalColoredBallObject::Awake() {
    FieldObjectAbstract::Awake();
    // Zero means not worked out yet. The first ball with a circle collider sets the distance for
    // the balls of each colour; with radius 0.5 and offset 0.1 it becomes 2 * 0.5 + 0.1 = 1.1. A
    // ball without such a collider leaves it at 0 for the next one to try.
    if (_distanceToInteract == 0.0f) {
        if (const auto* collider = GetGameObject().GetComponent<engine::CircleCollider2D>()) {
            const float radius = collider->Radius();
            _distanceToInteract = 2.0f * radius + AccessorGameSessionSettings::InteractionDistanceOffset();
            AccessorGameSessionSettings::SetBallRadius(radius);
        }
    }
    // The radius is a value of the run, the distance one of the process: a later run learns it again.
    if (AccessorGameSessionSettings::BallRadius() == 0.0f) {
        if (const auto* collider = GetGameObject().GetComponent<engine::CircleCollider2D>())
            AccessorGameSessionSettings::SetBallRadius(collider->Radius());
    }
    if (engine::Animation* animation = _animation.Get(); animation != nullptr && _ballAnimHolder) {
        for (const BallAnimationDataHolder::ClipPtr& clip : _ballAnimHolder->AnimationClips()) {
            if (clip) animation->AddClip(clip, clip->Name());
        }
        if (const auto* idle = ClipOf(AnimationType::Idle)) animation->SetClip(*idle);
    }
    SetObjectId(GetIdEnumByGameObjectName());
    ClearChainData();
}

void NormalColoredBallObject::OnEnable() {
    FieldObjectAbstract::OnEnable();
    _exploding = false;
    // A reused ball is whole again, whatever its last destruction or squash left.
    if (engine::GameObject* container = _containerObject.Get())
        container->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Passing false skips the claim check, so the idle look is set whatever state the claim is in.
    ChangeAnimationNow(AnimationType::Idle, false);
    ChangeColliderActiveState(true);
}

void NormalColoredBallObject::OnDisable() {
    ClearChainData();
}

bool NormalColoredBallObject::ObjectHitByUser(float delay) {
    // A claimed ball is being processed already: a second tap must not release or pop it again.
    if (!IsActiveOnScene() || IsInUse() || _exploding) return false;
    // The claim comes before the search because FillBallChainData marks claimed balls as
    // unavailable; that is how the tapped ball stays out of its own member list. GroupSize adds it
    // back as the + 1.
    SetIsInUse(true);
    FillBallChainData();
    if (_ballChainList.empty()) Squash();
    // With a minimum of 3, a pair (size 2) ends here without a squash, and a lone ball ends here
    // after one. The claim has to be given back, or the ball would refuse each later tap until it
    // is enabled again.
    if (GroupSize() < AccessorGameSessionSettings::MinBallAmountForAction()) {
        ClearChainData();
        SetIsInUse(false);
        return false;
    }
    // The whole group is claimed now, not when each hit arrives: a tap in between cannot take a member.
    for (const InterfaceRef<IFieldObject>& member : _ballChainList) {
        if (IFieldObject* ball = member.Get()) ball->SetIsInUse(true);
    }
    const int score = ScoreCalculator::Calc(GetObjectId(), GroupSize(), true);
    EventsHolderPlayerData::ChangeScoreAmount(score);
    QelInvokerMethods::Invoke(PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnChangeScoreAmount), score);
    // Set before the coroutine starts waiting, so a hit that lands during the delay finds the pop
    // already under way and is dropped.
    _exploding = true;
    StartCoroutine(ExplodeSelf(delay));
    return true;
}

// The claim is deliberately not tested here: group members were claimed at the tap and must still
// pop when their hit arrives. _exploding alone rejects repeats, so a member that another hit
// reaches first ignores the later one from its group.
void NormalColoredBallObject::ObjectHit(float delay) {
    if (!IsActiveOnScene() || _exploding) return;
    SetIsInUse(true);
    _exploding = true;
    StartCoroutine(ExplodeSelf(delay));
}

bool NormalColoredBallObject::CheckPermissionToSpawn() {
    const int onField =
        ObjectsStorage::RequireRegistry().GetObjectsAmountOfTypeByActiveState(typeid(INormalColoredBallObject), true);
    // The comparison is strict: with a limit of 60, a field of 59 balls allows one more and a
    // field of 60 does not.
    return onField < LevelStorage::Require().CurrentLevel()->BallMaxAmount();
}

void NormalColoredBallObject::FillBallChainData() {
    ClearChainData();
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    const std::type_index type = typeid(INormalColoredBallObject);
    const int count = registry.GetObjectsAmountOfTypeByActiveState(type, true);
    // The lists were cleared above, so leaving here means an empty group.
    if (count == 0) return;
    std::vector<BallGroupSearch::Candidate> candidates;
    std::vector<IFieldObject*> balls;
    candidates.reserve(static_cast<size_t>(count));
    balls.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        PoolManagerDataContainer& entry = registry.GetPoolManagerDataContainerOfTypeByPositionIdActiveState(type, i, true);
        IFieldObject* ball = entry.IFieldObject();
        engine::GameObject* object = entry.GameObject();
        // Skipping happens before either vector grows, which keeps index n pointing at the same
        // ball in both candidates and balls.
        if (ball == nullptr || object == nullptr) continue;
        const engine::Vector3 position = object->GetTransform().Position();
        // A ball already leaving the field (taken off by a stage clearing) is no member either.
        candidates.push_back({{position.x, position.y}, ball->GetObjectId(), !ball->IsInUse() && entry.IsActiveOnScene()});
        balls.push_back(ball);
    }
    const engine::Vector3 own = GetTransform().Position();
    const engine::Vector2 start{own.x, own.y};
    BallGroupSearch search;
    // The search returns indices into candidates. The stored distance is the straight line to the
    // tapped ball, not the way along the chain: a ball at (1, 1) reached through (1, 0) from a tap
    // at (0, 0) gets about 1.41, not 2.
    for (int index : search.Find(candidates, start, GetObjectId(), _distanceToInteract)) {
        _ballChainList.emplace_back(balls[static_cast<size_t>(index)]);
        _distancesToFirstBallInChainList.push_back(
            engine::Vector2::Distance(start, candidates[static_cast<size_t>(index)].position));
    }
}

void NormalColoredBallObject::ClearChainData() {
    _ballChainList.clear();
    _distancesToFirstBallInChainList.clear();
}

// A member that no longer resolves stays in the result as null, so positions still match those of
// DistancesToFirstBallInChain. Callers have to check each pointer.
std::vector<IFieldObject*> NormalColoredBallObject::BallChain() const {
    std::vector<IFieldObject*> balls;
    for (const InterfaceRef<IFieldObject>& member : _ballChainList) balls.push_back(member.Get());
    return balls;
}

void NormalColoredBallObject::Squash() {
    engine::GameObject* container = _containerObject.Get();
    if (container == nullptr) return;
    engine::Transform& transform = container->GetTransform();
    // The callbacks run 0.25 s later, when the container may be gone. They hold a Ref and resolve
    // it then, since a captured plain reference could dangle.
    engine::Ref<engine::Transform> target(&transform);
    engine::Tweens::ScaleX(transform, SquashScaleX, SquashOutDuration).OnComplete([target]() {
        if (engine::Transform* live = target.Get()) engine::Tweens::ScaleX(*live, 1.0f, SquashBackDuration);
    });
    engine::Tweens::ScaleY(transform, SquashScaleY, SquashOutDuration).OnComplete([target]() {
        if (engine::Transform* live = target.Get()) engine::Tweens::ScaleY(*live, 1.0f, SquashBackDuration);
    });
}

// Shared by tapped and hit balls. The booster step comes before RemoveSelf because it still needs
// this ball's group and position.
engine::Routine NormalColoredBallObject::ExplodeSelf(float delay) {
    co_await engine::WaitForSeconds(delay);
    ChangeAnimationNow(AnimationType::Destruction, false);
    SpawnBoosterIfPossible();
    const PrefabName request = ObjectsStorage::RequireRegistry().GetFirstParentId(GetGameObject());
    const auto* destruction = ClipOf(AnimationType::Destruction);
    // Without a Destruction clip the length is 0, so removal is requested with no time for an
    // animation.
    const float length = destruction != nullptr ? (*destruction)->Length() : 0.0f;
    RemoveSelf(_goalIconSprite, length, request);
}

void NormalColoredBallObject::SpawnBoosterIfPossible() {
    // A ball popped by a hit normally has an empty list and so a group size of 1; with a minimum
    // of 2 or more it leaves here and neither passes hits on nor makes a booster.
    if (GroupSize() < AccessorGameSessionSettings::MinBallAmountForAction()) return;
    // Sorts the members by their distances and moves both lists together; the delays below depend
    // on this order.
    MagicTools::QuickSort(_ballChainList, _distancesToFirstBallInChainList);
    const float step = AccessorGameSessionSettings::ExplodeDelayBall();
    for (size_t k = 0; k < _ballChainList.size(); ++k) {
        // Delays count from this moment, after the tapped ball's own wait. With a step of 0.1 s
        // the nearest member pops after 0.1 s, the next after 0.2 s and the third after 0.3 s.
        if (IFieldObject* ball = _ballChainList[k].Get()) ball->ObjectHit(static_cast<float>(k + 1) * step);
    }
    const int size = AccessorGameSessionSettings::GetBoosterSize(GroupSize());
    // The hits are already sent by now, so a group too small for a booster, or one without a
    // matching prefab, still pops in full.
    if (size < 1) return;
    if (static_cast<size_t>(size) > _boosterPrefabs.size()) {
        engine::Debug::LogError("NormalColoredBallObject: " + GetGameObject().Name() + " has no booster for size " +
                                std::to_string(size));
        return;
    }
    // Sizes count from 1 and the list from 0: size 3 takes entry 2. The check above keeps the
    // index inside the list.
    engine::GameObject& booster =
        PlayableObjectSpawner::Require().SpawnOnScene(_boosterPrefabs[static_cast<size_t>(size) - 1]);
    booster.GetTransform().SetPosition(GetTransform().Position());
}

void NormalColoredBallObject::ChangeAnimationNow(AnimationType animationToPlay, bool considerIfInUse) {
    // A refused change leaves _currentAnimation as it was too, so CurrentAnimation keeps telling
    // the last look that was applied.
    if (considerIfInUse && IsInUse()) return;
    _currentAnimation = animationToPlay;
    ChangeSpritesByEnum(animationToPlay);
    engine::Animation* animation = _animation.Get();
    // The sprite and the recorded type change even when there is no clip to play.
    if (animation != nullptr && ClipOf(animationToPlay) != nullptr) animation->Play(ClipName(animationToPlay));
}

void NormalColoredBallObject::ChangeAnimationNowIfNotPlaying(AnimationType animationToPlay,
                                                             AnimationType animationCondition,
                                                             bool considerIfInUse) {
    const engine::Animation* animation = _animation.Get();
    // Without an Animation component the condition cannot hold, so the change goes ahead.
    if (animation != nullptr && animation->IsPlaying(ClipName(animationCondition))) return;
    ChangeAnimationNow(animationToPlay, considerIfInUse);
}

void NormalColoredBallObject::ChangeSpriteNowToIdle() {
    SetSprite(_idleBallSprite);
}

void NormalColoredBallObject::ChangeSpriteNowToHintActive() {
    SetSprite(_hintActiveSprite);
}

void NormalColoredBallObject::ChangeSpriteNowToHintPassive() {
    SetSprite(_hintPassiveSprite);
}

void NormalColoredBallObject::ChangeSpritesByEnum(AnimationType type) {
    switch (type) {
        case AnimationType::Idle: SetSprite(_idleBallSprite); break;
        case AnimationType::HintActive: SetSprite(_hintActiveSprite); break;
        case AnimationType::HintPassive: SetSprite(_hintPassiveSprite); break;
        case AnimationType::Destruction: SetSprite(_destroySprite); break;
        // Appearance and Non have no sprite of their own; the ball keeps the one it shows.
        default: break;
    }
}

void NormalColoredBallObject::SetSprite(const std::shared_ptr<const engine::Sprite>& sprite) {
    engine::SpriteRenderer* icon = _spriteIcon.Get();
    // A ball whose template names no sprite for the look keeps the one it shows.
    if (icon == nullptr || sprite == nullptr || icon->GetSprite() == sprite) return;
    icon->SetSprite(sprite);
}

const BallAnimationDataHolder::ClipPtr* NormalColoredBallObject::ClipOf(AnimationType type) const {
    if (!_ballAnimHolder) return nullptr;
    const auto& clips = _ballAnimHolder->AnimationClips();
    const auto& types = _ballAnimHolder->AnimationTyps();
    // Entry i of the types describes entry i of the clips, and a surplus in the longer list is
    // ignored. A null clip is passed over, so a later entry of the same type can still match;
    // otherwise the first match wins.
    for (size_t i = 0; i < clips.size() && i < types.size(); ++i) {
        if (types[i] == type && clips[i]) return &clips[i];
    }
    return nullptr;
}

std::vector<engine::Animation*> NormalColoredBallObject::AnimationComponentArray() const {
    return ResolveRefs(_animationArray);
}

std::vector<engine::Animator*> NormalColoredBallObject::AnimatorComponentArray() const {
    return ResolveRefs(_animatorArray);
}
