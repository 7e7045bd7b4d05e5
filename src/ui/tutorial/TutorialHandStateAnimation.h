#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "ui/tutorial/TutorialAbstract.h"

// The pointing hand of the tutorial steps. Its animator has the triggers "Default", "Row" and "Cross" (the
// gesture shown) and the states "Refresh" (played when the hand shows) and "Dissapear" (when the tutorial
// panel closes). Without an animator nothing plays.
class TutorialHandStateAnimation : public TutorialAbstract {
public:
    TutorialHandStateAnimation() = default;
    explicit TutorialHandStateAnimation(engine::Animator* animator) : _animator(animator) {}
    TutorialHandStateAnimation(const TutorialHandStateAnimation&) = default;

    void OnEnable() override;
    void OnDisable() override;
    void SubscribesEvents() override;
    void UnSubscribesEvents() override;

    void SetTrigger(std::string_view trigger);
    void PlayState(std::string_view state);
    void TutorialAnimationEventClose();

    engine::Animator* GetAnimator() const { return _animator.Get(); }

private:
    engine::Ref<engine::Animator> _animator;
};
