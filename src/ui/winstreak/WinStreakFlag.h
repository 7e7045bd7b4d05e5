#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// One flag raised by a stop of the win-streak bar.
class WinStreakFlag : public engine::Component {
public:
    WinStreakFlag() = default;
    explicit WinStreakFlag(engine::Animator* animator) : _animator(animator) {}

    // "Show" and "Hide" back to false.
    void OnDisable() override;

    // Shows the flag.
    void Enable();
    void Disable();
    // Shows the flag with its rising clip.
    void PlayAnimationShow();
    void PlayAnimationHide();

    bool Shown() const;

private:
    void Set(const char* parameter, bool value);

    engine::Ref<engine::Animator> _animator;
};
