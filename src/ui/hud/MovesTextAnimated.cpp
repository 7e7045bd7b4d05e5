/*
 * Plays the flourish when the moves text has finished counting up. The handler starts the
 * particles, switches the animator on and sets its trigger; the clip then calls DeactivateAnimator
 * by name, which switches it off until the next event.
 */
#include "ui/hud/MovesTextAnimated.h"

#include <stdexcept>

#include "core/events/EventsHolderCommon.h"
#include "engine/anim/ClipMethods.h"

namespace {

// Runs at static initialisation, so clips can find the method by this string, which must match the
// name they call. The constant itself is never read, hence the attribute.
[[maybe_unused]] const bool clipMethods =
    engine::ClipMethods::Register(&MovesTextAnimated::DeactivateAnimator, "DeactivateAnimator");

}  // namespace

void MovesTextAnimated::OnEnable() {
    EventsHolderCommon::OnFinishedToIncreasedMovesText.Subscribe(this,
                                                                 &MovesTextAnimated::OnMovesTextUpdated);
}

void MovesTextAnimated::OnDisable() {
    EventsHolderCommon::OnFinishedToIncreasedMovesText.Unsubscribe(this,
                                                                   &MovesTextAnimated::OnMovesTextUpdated);
}

void MovesTextAnimated::Start() {
    // Off from the start, so nothing animates before the first event.
    DeactivateAnimator();
}

void MovesTextAnimated::OnMovesTextUpdated() {
    engine::ParticleSystem* particles = _movesTextParticleEffect.Get();
    engine::Animator* animator = _animator.Get();
    if (particles == nullptr || animator == nullptr)
        throw std::logic_error("The moves flourish \"" + GetGameObject().Name() + "\" misses a part");
    particles->GetGameObject().SetActive(true);
    particles->Play();
    // Enabled before the trigger is set, as the animator has been off since the last flourish and
    // would not play while disabled.
    animator->SetEnabled(true);
    animator->SetTrigger(PulsationTrigger);
}

void MovesTextAnimated::DeactivateAnimator() {
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
}
