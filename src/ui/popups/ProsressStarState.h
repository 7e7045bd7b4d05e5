#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// One look of a result star (won or not), with the animator whose boolean "Activated" plays the win.
class ProsressStarState : public engine::Component {
public:
    ProsressStarState() = default;
    explicit ProsressStarState(engine::Animator* animator) : _animator(animator) {}

    void Enable();
    void Disable();
    // Sets "Activated" to false.
    void StopAnimation();

    engine::Animator* GetAnimator() const { return _animator.Get(); }

private:
    engine::Ref<engine::Animator> _animator;
};
