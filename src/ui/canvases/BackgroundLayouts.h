#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The dimmed background behind a canvas of layouts, shown and hidden by its animator's boolean "Show".
class BackgroundLayouts : public engine::Component {
public:
    BackgroundLayouts() = default;
    explicit BackgroundLayouts(engine::Animator* animator) : _animator(animator) {}

    // Throw when the animator is missing.
    void PlayAnimationShow();
    void PlayAnimationHide();

    engine::Animator* GetAnimator() const { return _animator.Get(); }
    void SetAnimator(engine::Animator* animator) { _animator = animator; }

private:
    engine::Ref<engine::Animator> _animator;
};
