#pragma once

#include "app/holders/BallAnimationDataHolder.h"

// Capability: the plain coloured ball.
class INormalColoredBallObject {
public:
    using AnimationType = BallAnimationDataHolder::AnimationType;

    virtual ~INormalColoredBallObject() = default;

    // Switches the ball to the animation at once; with `considerIfInUse` a claimed ball is left alone.
    virtual void ChangeAnimationNow(AnimationType animationToPlay, bool considerIfInUse) = 0;
};
