/*
 * Plays the text panel's animator and turns its clip events into calls. Enabling a panel stores
 * its animator in a system of the current runtime, where the static appear and disappear calls
 * find it, so callers need no panel instance. When the closing clip fires its event, the close
 * event goes out to the hand, the arrow and DataTutorialInitialization.
 */
#include "ui/tutorial/TutorialPopupAnimation.h"

#include "core/events/EventsHolderTutorial.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipMethods.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"

namespace {

// Registration happens while this constant is initialised. Clips refer to the methods by these
// strings, so renaming a method must leave its string as it is.
const bool clipMethods = engine::ClipMethods::Register(&TutorialPopupAnimation::OnTutorialAnimationEventClose,
                                                       "OnTutorialAnimationEventClose") &&
                         engine::ClipMethods::Register(&TutorialPopupAnimation::AnimationEventResetSprites,
                                                       "AnimationEventResetSprites");

// The run's panel animator.
struct PanelAnimatorSystem : engine::RuntimeSystem {
    engine::Ref<engine::Animator> animator;
};

engine::Ref<engine::Animator>& Stored() {
    // The system is created at the first request with an empty reference, so a trigger set before
    // any panel was enabled does nothing.
    return engine::Runtime::Require().GetOrAddSystem<PanelAnimatorSystem>().animator;
}

}  // namespace

void TutorialPopupAnimation::OnEnable() {
    TutorialAbstract::OnEnable();
    Stored() = _animator;
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
}

void TutorialPopupAnimation::OnDisable() {
    TutorialAbstract::OnDisable();
    if (engine::Animator* animator = Stored().Get()) animator->SetEnabled(false);
}

void TutorialPopupAnimation::AppearAnimation() {
    SetPanelTrigger("Appear");
}

void TutorialPopupAnimation::DissapearAnimation() {
    SetPanelTrigger("Dissapear");
}

engine::Animator* TutorialPopupAnimation::PanelAnimator() {
    return Stored().Get();
}

void TutorialPopupAnimation::SetPanelTrigger(const char* trigger) {
    if (engine::Animator* animator = Stored().Get()) animator->SetTrigger(trigger);
}

void TutorialPopupAnimation::OnTutorialAnimationEventClose() {
    EventsHolderTutorial::TutorialAnimationEventClose();
}

void TutorialPopupAnimation::AnimationEventResetSprites() {
    ResetSprites();
}
