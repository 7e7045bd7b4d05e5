/*
 * Ties the hand's animator to the life of its object. Showing the hand enables the animator and
 * plays the entry state, the close event plays the exit state, and TutorialSupport picks the
 * gesture through SetTrigger. The base class calls the two subscription overrides from its own
 * OnEnable and OnDisable.
 */
#include "ui/tutorial/TutorialHandStateAnimation.h"

#include "core/events/EventsHolderTutorial.h"
#include "engine/anim/Animator.h"

void TutorialHandStateAnimation::OnEnable() {
    TutorialAbstract::OnEnable();
    // Has to precede PlayState, because OnDisable left the animator switched off the last time the
    // hand was hidden.
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
    PlayState("Refresh");
}

void TutorialHandStateAnimation::OnDisable() {
    TutorialAbstract::OnDisable();
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
}

void TutorialHandStateAnimation::SubscribesEvents() {
    EventsHolderTutorial::OnTutorialAnimationEventClose.Subscribe(
        this, &TutorialHandStateAnimation::TutorialAnimationEventClose);
}

void TutorialHandStateAnimation::UnSubscribesEvents() {
    EventsHolderTutorial::OnTutorialAnimationEventClose.Unsubscribe(
        this, &TutorialHandStateAnimation::TutorialAnimationEventClose);
}

void TutorialHandStateAnimation::SetTrigger(std::string_view trigger) {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

void TutorialHandStateAnimation::PlayState(std::string_view state) {
    if (engine::Animator* animator = _animator.Get()) animator->Play(state);
}

void TutorialHandStateAnimation::TutorialAnimationEventClose() {
    PlayState("Dissapear");
}
