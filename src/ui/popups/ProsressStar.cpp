/*
 * Activation is a delayed coroutine whose handle is kept so that it can be cancelled or restarted.
 * When the delay is over the won look is switched on over the unwon one, and the won look's own
 * events then show the burst and hide the unwon look. Those subscriptions last only while the star
 * is enabled.
 */
#include "ui/popups/ProsressStar.h"

#include "core/events/EventsHolderAudio.h"

void ProsressStar::OnEnable() {
    auto* active = _active.Get();
    if (active == nullptr) return;
    if (auto* inactive = _inactive.Get()) active->OnEndAnimation.Subscribe(inactive, &ProsressStarState::Disable);
    if (auto* particles = _particles.Get()) {
        active->OnPlayExplosion.Subscribe(particles, &ProgressStarExplosion::Enable);
    }
}

void ProsressStar::OnDisable() {
    if (auto* active = _active.Get()) {
        if (auto* inactive = _inactive.Get()) {
            active->OnEndAnimation.Unsubscribe(inactive, &ProsressStarState::Disable);
        }
        if (auto* particles = _particles.Get()) {
            active->OnPlayExplosion.Unsubscribe(particles, &ProgressStarExplosion::Enable);
        }
    }
    // Deactivation ends the routine; forget its handle.
    _activation = {};
}

void ProsressStar::Init() {
    if (auto* inactive = _inactive.Get()) inactive->Enable();
    if (auto* active = _active.Get()) active->Disable();
    if (auto* particles = _particles.Get()) particles->Disable();
}

void ProsressStar::Activate() {
    // A second call drops the waiting timer and starts the delay afresh, so two activations never
    // run side by side.
    ResetActivation();
    _activation = StartCoroutine(ActivateAfterDelay());
}

void ProsressStar::ResetActivation() {
    if (!_activation) return;
    StopCoroutine(_activation);
    _activation = {};
}

engine::Routine ProsressStar::ActivateAfterDelay() {
    co_await engine::WaitForSeconds(_delayAnimation);
    // The wait is over, so the handle is emptied first and a later reset has nothing to stop.
    _activation = {};
    if (auto* active = _active.Get()) {
        active->Enable();
        if (auto* animator = active->GetAnimator()) animator->SetBool("Activated", true);
    }
    // The sound does not depend on the won look: it is raised even when that reference is empty.
    EventsHolderAudio::WonStar();
}
