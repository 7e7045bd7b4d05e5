#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "ui/tutorial/TutorialAbstract.h"

// The tutorial's text panel. Its animator (triggers "Appear" and "Dissapear") is the run's panel animator
// while the panel is enabled (the latest enabled panel wins); its closing clip ends with the event
// "OnTutorialAnimationEventClose".
class TutorialPopupAnimation : public TutorialAbstract {
public:
    TutorialPopupAnimation() = default;
    explicit TutorialPopupAnimation(engine::Animator* animator) : _animator(animator) {}
    TutorialPopupAnimation(const TutorialPopupAnimation&) = default;

    // The base, then this panel's animator becomes the run's panel animator and is switched on.
    void OnEnable() override;
    // Sprites reset, unsubscribed, the animator switched off.
    void OnDisable() override;

    // On the run's panel animator; nothing without one.
    static void AppearAnimation();
    static void DissapearAnimation();
    static engine::Animator* PanelAnimator();

    // Clip events: the panel has closed (raises EventsHolderTutorial::TutorialAnimationEventClose); the
    // field's tags and layers go back.
    void OnTutorialAnimationEventClose();
    void AnimationEventResetSprites();

private:
    static void SetPanelTrigger(const char* trigger);

    engine::Ref<engine::Animator> _animator;
};
