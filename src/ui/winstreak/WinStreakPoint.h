#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The marker of a stop on the win-streak bar; it pulses once the bar has passed it.
class WinStreakPoint : public engine::Component {
public:
    WinStreakPoint() = default;
    explicit WinStreakPoint(engine::Animator* animator) : _animator(animator) {}

    void PlayAnimationPulse() { SetPulse(true); }
    void StopAnimationPulse() { SetPulse(false); }
    bool Pulsing() const;

private:
    void SetPulse(bool pulse);

    engine::Ref<engine::Animator> _animator;
};
