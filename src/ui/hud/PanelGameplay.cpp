/*
 * Turns power-up events into one animator boolean. The three helper events lead to
 * PlayAnimationHide, launch and deactivate lead to PlayAnimationShow, and both end in SetHidden,
 * which alone writes the parameter.
 */
#include "ui/hud/PanelGameplay.h"

#include <stdexcept>

#include "core/events/EventsHolderPanels.h"
#include "engine/scene/GameObject.h"

void PanelGameplay::SubscribeToEvents() {
    PanelSceneGameAbstract::SubscribeToEvents();
    EventsHolderPanels::OnShowPowerUpHelperPistol.Subscribe(this, &PanelGameplay::PlayAnimationHide);
    EventsHolderPanels::OnShowPowerUpHelperRockets.Subscribe(this, &PanelGameplay::PlayAnimationHide);
    EventsHolderPanels::OnShowPowerUpHelperFan.Subscribe(this, &PanelGameplay::PlayAnimationHide);
    EventsHolderPanels::OnLaunchPowerUp.Subscribe(this, &PanelGameplay::PlayAnimationShow);
    EventsHolderPanels::OnDeactivatePowerUp.Subscribe(this, &PanelGameplay::PlayAnimationShow);
}

void PanelGameplay::OnEnable() {
    PanelSceneGameAbstract::OnEnable();
    // Clears a hide left over from before the panel was disabled, which would otherwise wait for a
    // launch or deactivate event.
    SetHidden(false);
}

void PanelGameplay::PlayAnimationHide() {
    SetHidden(true);
}

void PanelGameplay::PlayAnimationShow() {
    SetHidden(false);
}

void PanelGameplay::SetHidden(bool hidden) {
    engine::Animator* animator = _animator.Get();
    // A missing animator is an error here, so a hide or show request is not silently lost.
    if (animator == nullptr)
        throw std::logic_error("The game panel \"" + GetGameObject().Name() + "\" has no animator");
    animator->SetBool(HideParameter, hidden);
}
