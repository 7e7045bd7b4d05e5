/*
 * Show and hide requests arrive as panel events and become one animator boolean. The end of hiding
 * is reported back through another event, either by the clip calling HiddenIcon or directly when
 * there is no animator. The pistol's shot waits for that report, so each path through hiding has
 * to raise it.
 */
#include "ui/powerups/PanelPowerUpsButtonPistolIcon.h"

#include "core/events/EventsHolderPanels.h"
#include "engine/anim/ClipMethods.h"

namespace {
const bool clipMethods =
    engine::ClipMethods::Register(&PanelPowerUpsButtonPistolIcon::HiddenIcon, "HiddenIcon");
// One constant serves both the setting and the check, so they cannot drift apart.
constexpr const char* Hide = "Hide";
}  // namespace

void PanelPowerUpsButtonPistolIcon::SubscribeToEventsAfterEnable() {
    EventsHolderPanels::OnShowIconPistol.Subscribe(this, &PanelPowerUpsButtonPistolIcon::PlayAnimationShow);
    EventsHolderPanels::OnHideIconPistol.Subscribe(this, &PanelPowerUpsButtonPistolIcon::PlayAnimationHide);
}

void PanelPowerUpsButtonPistolIcon::UnsubscribeFromEventsBeforeDisable() {
    EventsHolderPanels::OnShowIconPistol.Unsubscribe(this, &PanelPowerUpsButtonPistolIcon::PlayAnimationShow);
    EventsHolderPanels::OnHideIconPistol.Unsubscribe(this, &PanelPowerUpsButtonPistolIcon::PlayAnimationHide);
}

void PanelPowerUpsButtonPistolIcon::PlayAnimationShow() {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(Hide, false);
}

void PanelPowerUpsButtonPistolIcon::PlayAnimationHide() {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) {
        // Without a clip to wait for, the icon counts as hidden at once.
        EventsHolderPanels::HiddenIconPistol();
        return;
    }
    animator->SetBool(Hide, true);
}

void PanelPowerUpsButtonPistolIcon::HiddenIcon() {
    const engine::Animator* animator = _animator.Get();
    // If the icon was told to show again before the clip's call arrives, the flag is already false
    // and no hidden event is raised.
    if (animator != nullptr && animator->GetBool(Hide)) EventsHolderPanels::HiddenIconPistol();
}
