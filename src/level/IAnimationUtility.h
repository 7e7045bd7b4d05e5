#pragma once

#include <vector>

namespace engine {
class Animation;
class Animator;
}  // namespace engine

// Capability: an object whose clip animations and state machines are switched with it.
class IAnimationUtility {
public:
    virtual ~IAnimationUtility() = default;

    // A destroyed component reads null.
    virtual std::vector<engine::Animation*> AnimationComponentArray() const = 0;
    virtual std::vector<engine::Animator*> AnimatorComponentArray() const = 0;
};
