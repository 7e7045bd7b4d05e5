#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "field/FieldObjectAbstract.h"
#include "field/INormalColoredBallObject.h"
#include "level/IAnimationUtility.h"

namespace engine {
class Animation;
class Animator;
}  // namespace engine

// The plain coloured ball.
class NormalColoredBallObject final : public FieldObjectAbstract,
                                      public INormalColoredBallObject,
                                      public IAnimationUtility {
public:
    NormalColoredBallObject() = default;
    NormalColoredBallObject(const NormalColoredBallObject&) = default;

    void ChangeAnimationNow(AnimationType animationToPlay, bool considerIfInUse) override;
    // The animation the ball was last switched to.
    AnimationType CurrentAnimation() const { return _currentAnimation; }

    std::vector<engine::Animation*> AnimationComponentArray() const override;
    std::vector<engine::Animator*> AnimatorComponentArray() const override;

    std::vector<engine::Ref<engine::Animation>> _animationArray;  // editor-set
    std::vector<engine::Ref<engine::Animator>> _animatorArray;    // editor-set

private:
    AnimationType _currentAnimation = AnimationType::Non;
};
