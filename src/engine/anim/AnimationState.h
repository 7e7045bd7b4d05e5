#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

// One clip of a legacy Animation, under the name it was added with: its speed and wrap mode can be changed
// per state (the wrap mode starts as the clip's).
struct AnimationState {
    std::string name{};
    std::shared_ptr<const AnimationClip> clip{};
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Once;

    float Length() const { return clip ? clip->Length() : 0.0f; }
};

}  // namespace engine
