/*
 * Turns show and hide requests into one animator flag. A show request activates the object and
 * sets the flag, while a hide request only clears it, so the dimmer stays active until its clip
 * has run out and calls EndAnimationHide. Taps and the finished hide leave as events, so the
 * dimmer knows no panel.
 */
#include "ui/panels/PanelBackgroundAlpha.h"

#include "core/events/EventsHolderPanels.h"
#include "engine/anim/ClipMethods.h"
#include "ui/elements/ShowParameter.h"

namespace {

// The variable exists for its initialiser, which registers the method under its clip event name
// during static initialisation; its value is not read.
[[maybe_unused]] const bool clipMethods =
    engine::ClipMethods::Register(&PanelBackgroundAlpha::EndAnimationHide, "EndAnimationHide");

}  // namespace

void PanelBackgroundAlpha::Initialize() {
    CanvasElementAbstract::Initialize();
    Disable();
}

void PanelBackgroundAlpha::SubscribeToEvents() {
    CanvasElementAbstract::SubscribeToEvents();
    EventsHolderPanels::OnShowBackgroundAlpha.Subscribe(this, &PanelBackgroundAlpha::PlayAnimationShow);
    EventsHolderPanels::OnHideBackgroundAlpha.Subscribe(this, &PanelBackgroundAlpha::PlayAnimationHide);
}

void PanelBackgroundAlpha::OnDisable() {
    CanvasElementAbstract::OnDisable();
    PlayAnimationHide();
}

void PanelBackgroundAlpha::PlayAnimationShow() {
    Enable();
    ShowParameter::Set(_animator, GetGameObject(), true);
}

void PanelBackgroundAlpha::PlayAnimationHide() {
    ShowParameter::Set(_animator, GetGameObject(), false);
}

void PanelBackgroundAlpha::Click() {
    EventsHolderPanels::ClickBackground();
}

void PanelBackgroundAlpha::EndAnimationHide() {
    if (ShowParameter::Get(_animator, GetGameObject())) return;
    EventsHolderPanels::HiddenBackgroundAlpha();
    Disable();
}
