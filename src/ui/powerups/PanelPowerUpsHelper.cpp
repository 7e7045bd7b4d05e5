/*
 * Fills one shared panel with the icon, name and description of the armed power-up and shows or
 * hides it through a single animator flag. Three show events lead through ShowHelper, which sets
 * the contents first and then places the panel and starts the animation. The launch and the
 * disarming both lead to Deactivate.
 */
#include "ui/powerups/PanelPowerUpsHelper.h"

#include "core/events/EventsHolderPanels.h"
#include "ui/elements/ShowParameter.h"

void PanelPowerUpsHelper::SubscribeToEvents() {
    PanelSceneGameAbstract::SubscribeToEvents();
    EventsHolderPanels::OnShowPowerUpHelperPistol.Subscribe(this, &PanelPowerUpsHelper::ShowHelperPistol);
    EventsHolderPanels::OnShowPowerUpHelperRockets.Subscribe(this, &PanelPowerUpsHelper::ShowHelperRockets);
    EventsHolderPanels::OnShowPowerUpHelperFan.Subscribe(this, &PanelPowerUpsHelper::ShowHelperFan);
    // A power-up that is launched and later disarmed calls Deactivate twice; the second call only
    // sets the flag to false again.
    EventsHolderPanels::OnLaunchPowerUp.Subscribe(this, &PanelPowerUpsHelper::Deactivate);
    EventsHolderPanels::OnDeactivatePowerUp.Subscribe(this, &PanelPowerUpsHelper::Deactivate);
}

void PanelPowerUpsHelper::ShowHelperPistol() {
    ShowHelper(_iconPistol.Get(), NamePistol, DescriptionPistol);
}

void PanelPowerUpsHelper::ShowHelperRockets() {
    ShowHelper(_iconRockets.Get(), NameRockets, DescriptionRockets);
}

void PanelPowerUpsHelper::ShowHelperFan() {
    ShowHelper(_iconFan.Get(), NameFan, DescriptionFan);
}

// Contents are set before the panel shows, so the previous power-up's text does not appear first.
void PanelPowerUpsHelper::ShowHelper(Element* icon, const std::string& name, const std::string& description) {
    SetIcon(icon);
    SetName(name);
    SetDescription(description);
    AddPanelToParentPlaceMainTop();
    PlayAnimationShow();
}

void PanelPowerUpsHelper::SetIconPistol() {
    SetIcon(_iconPistol.Get());
}

void PanelPowerUpsHelper::SetIconRockets() {
    SetIcon(_iconRockets.Get());
}

void PanelPowerUpsHelper::SetIconFan() {
    SetIcon(_iconFan.Get());
}

void PanelPowerUpsHelper::SetIcon(const Element* shown) {
    // At most one icon stays on: the one that matches is enabled, the others are disabled. Unset
    // references are skipped, and a null argument matches none, which turns all icons off.
    for (Element* icon : {_iconPistol.Get(), _iconRockets.Get(), _iconFan.Get()}) {
        if (icon == nullptr) continue;
        if (icon == shown) {
            icon->Enable();
        } else {
            icon->Disable();
        }
    }
}

void PanelPowerUpsHelper::SetName(const std::string& name) {
    if (engine::UILabel* label = _name.Get()) label->SetText(name);
}

void PanelPowerUpsHelper::SetDescription(const std::string& description) {
    if (engine::UILabel* label = _description.Get()) label->SetText(description);
}

void PanelPowerUpsHelper::Activate() {
    AddPanelToParentPlaceMainTop();
    PlayAnimationShow();
}

// Only the animator flag changes; icon, texts and the panel's place stay as they are until the
// next show.
void PanelPowerUpsHelper::Deactivate() {
    PlayAnimationHide();
}

void PanelPowerUpsHelper::PlayAnimationShow() {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(ShowParameter::Name, true);
}

void PanelPowerUpsHelper::PlayAnimationHide() {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(ShowParameter::Name, false);
}

// Sends the common placement to its top variant.
void PanelPowerUpsHelper::AddPanelToParentPlaceCommon() {
    AddPanelToParentPlaceCommonTop();
}
