#include "field/NormalColoredBallObject.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "level/InterfaceRef.h"

void NormalColoredBallObject::ChangeAnimationNow(AnimationType animationToPlay, bool considerIfInUse) {
    if (considerIfInUse && IsInUse()) return;
    _currentAnimation = animationToPlay;
}

std::vector<engine::Animation*> NormalColoredBallObject::AnimationComponentArray() const {
    return ResolveRefs(_animationArray);
}

std::vector<engine::Animator*> NormalColoredBallObject::AnimatorComponentArray() const {
    return ResolveRefs(_animatorArray);
}
