#pragma once

#include <memory>
#include <vector>

#include "app/holders/BallAnimationDataHolder.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"
#include "field/FieldObjectAbstract.h"
#include "field/INormalColoredBallObject.h"
#include "level/IAnimationUtility.h"
#include "level/InterfaceRef.h"

namespace engine {
class Animation;
class Animator;
class SpriteRenderer;
}  // namespace engine

// The plain coloured ball, one kind per colour. A tap finds its same-colour group (balls whose centres are
// within the interaction distance, chained), claims the whole group at once, scores it, pops the tapped ball
// and then the others nearest-first, and leaves the booster of the group's size class where the tapped ball
// was. A lone ball squashes and spends no move. A ball that is hit pops alone.
class NormalColoredBallObject final : public FieldObjectAbstract,
                                      public INormalColoredBallObject,
                                      public IAnimationUtility {
public:
    NormalColoredBallObject() = default;
    NormalColoredBallObject(const NormalColoredBallObject&) = default;

    // Shared by every ball: twice the collider's radius plus the settings' InteractionDistanceOffset, worked
    // out when the first ball is created; 0 before.
    static float DistanceToInteract() { return _distanceToInteract; }

    // Creation: the base's, the shared interaction distance, the clips added to the animation and the group
    // containers. The name stays the template's clone name, which the kind is read from.
    void Awake() override;
    // Enabling: the base's, the idle look, colliders on.
    void OnEnable() override;
    // Disabling: the group of the last tap is forgotten.
    void OnDisable() override;

    using FieldObjectAbstract::ObjectHitByUser;
    bool ObjectHitByUser(float delay) override;
    void ObjectHit(float delay) override;
    bool ReactsToHit() const override { return true; }
    // True while fewer balls than the level's ball limit are on the field.
    bool CheckPermissionToSpawn() override;

    void ChangeAnimationNow(AnimationType animationToPlay, bool considerIfInUse) override;
    void ChangeAnimationNowIfNotPlaying(AnimationType animationToPlay, AnimationType animationCondition,
                                        bool considerIfInUse);
    void ChangeSpriteNowToIdle();
    void ChangeSpriteNowToHintActive();
    void ChangeSpriteNowToHintPassive();
    // The animation the ball was last switched to.
    AnimationType CurrentAnimation() const { return _currentAnimation; }

    void TurnOffPhisics() { TurnOffPhysicsThings(); }
    void ColliderState(bool state) { ChangeColliderActiveState(state); }
    // Searches the group of this ball (its members, without the ball itself) and their distances to it.
    void FillBallChainData();
    void ClearChainData();
    // The group of the last tap and each member's distance to the tapped ball.
    std::vector<IFieldObject*> BallChain() const;
    const std::vector<float>& DistancesToFirstBallInChain() const { return _distancesToFirstBallInChainList; }

    std::vector<engine::Animation*> AnimationComponentArray() const override;
    std::vector<engine::Animator*> AnimatorComponentArray() const override;

    // Editor-set.
    std::shared_ptr<const BallAnimationDataHolder> _ballAnimHolder;
    engine::Ref<engine::Animation> _animation;
    std::vector<PrefabName> _boosterPrefabs;  // for booster size 1, 2 and 3
    engine::Ref<engine::SpriteRenderer> _spriteIcon;
    Sprites _goalIconSprite;
    engine::Ref<engine::GameObject> _containerObject;
    std::shared_ptr<const engine::Sprite> _idleBallSprite;
    std::shared_ptr<const engine::Sprite> _hintPassiveSprite;
    std::shared_ptr<const engine::Sprite> _hintActiveSprite;
    std::shared_ptr<const engine::Sprite> _destroySprite;
    std::vector<engine::Ref<engine::Animation>> _animationArray;
    std::vector<engine::Ref<engine::Animator>> _animatorArray;

private:
    void ChangeSpritesByEnum(AnimationType type);
    void SetSprite(const std::shared_ptr<const engine::Sprite>& sprite);
    const BallAnimationDataHolder::ClipPtr* ClipOf(AnimationType type) const;
    void Squash();
    void SpawnBoosterIfPossible();
    engine::Routine ExplodeSelf(float delay);
    int GroupSize() const { return static_cast<int>(_ballChainList.size()) + 1; }

    static inline float _distanceToInteract = 0.0f;

    std::vector<InterfaceRef<IFieldObject>> _ballChainList;
    std::vector<float> _distancesToFirstBallInChainList;
    // Set when the pop starts, so a ball pops once however often it is hit.
    bool _exploding = false;
    AnimationType _currentAnimation = AnimationType::Non;
};
