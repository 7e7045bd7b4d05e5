/*
 * Moves a panel between places by raising events that carry its object; the panel never touches
 * its parent itself. Each move is followed by a PanelMoved method, which starts or ends the
 * listening for the dimmer's hidden event. A close runs from HideBackgroundAlpha through the
 * dimmer and back to HiddenBackgroundAlpha.
 */
#include "ui/panels/PanelAbstract.h"

#include "core/events/EventsHolderPanels.h"
#include "engine/scene/GameObject.h"

void PanelAbstract::Enable() {
    // The qualified call goes to Element directly, so whatever a derived class adds to Disable is
    // not run by this restart.
    if (GetGameObject().ActiveSelf()) Element::Disable();
    Element::Enable();
}

void PanelAbstract::Initialize() {
    CanvasElementAbstract::Initialize();
    // Set on the object itself and not through Disable, so a derived class's closing steps do not
    // run at start-up.
    GetGameObject().SetActive(false);
}

void PanelAbstract::AddPanelToParentPlaceMainTop() {
    EventsHolderPanels::AddPanelToParentPlaceMainTop(&GetGameObject());
    PanelMovedToParentPlaceMain();
}

void PanelAbstract::AddPanelToParentPlaceMainBottom() {
    EventsHolderPanels::AddPanelToParentPlaceMainBottom(&GetGameObject());
    PanelMovedToParentPlaceMain();
}

void PanelAbstract::PanelMovedToParentPlaceMain() {
    SubscribeToEventsAfterMovesPanelToParentPlaceMain();
    EventsHolderPanels::ShowBackgroundAlpha();
}

void PanelAbstract::HiddenBackgroundAlpha() {
    // An override has to end in one of the two common-place methods below or in
    // PanelMovedToParentPlaceCommon, because that is what drops the subscription to the hidden
    // event.
    AddPanelToParentPlaceCommon();
}

void PanelAbstract::AddPanelToParentPlaceCommonTop() {
    EventsHolderPanels::AddPanelToParentPlaceCommonTop(&GetGameObject());
    PanelMovedToParentPlaceCommon();
}

void PanelAbstract::AddPanelToParentPlaceCommonBottom() {
    EventsHolderPanels::AddPanelToParentPlaceCommonBottom(&GetGameObject());
    PanelMovedToParentPlaceCommon();
}

void PanelAbstract::PanelMovedToParentPlaceCommon() {
    UnsubscribeFromEventsAfterMovesPanelToParentPlaceCommon();
}

void PanelAbstract::SubscribeToClickBackground() {
    // This class does not call it by itself: a derived class that wants taps on the dimmer
    // subscribes and pairs the call with UnsubscribeFromClickBackground.
    EventsHolderPanels::OnClickBackground.Subscribe(this, &PanelAbstract::ClickBackground);
}

void PanelAbstract::UnsubscribeFromClickBackground() {
    EventsHolderPanels::OnClickBackground.Unsubscribe(this, &PanelAbstract::ClickBackground);
}

void PanelAbstract::HideBackgroundAlpha() {
    EventsHolderPanels::HideBackgroundAlpha();
}

void PanelAbstract::SubscribeToEventsAfterMovesPanelToParentPlaceMain() {
    EventsHolderPanels::OnHiddenBackgroundAlpha.Subscribe(this, &PanelAbstract::HiddenBackgroundAlpha);
}

void PanelAbstract::UnsubscribeFromEventsAfterMovesPanelToParentPlaceCommon() {
    EventsHolderPanels::OnHiddenBackgroundAlpha.Unsubscribe(this, &PanelAbstract::HiddenBackgroundAlpha);
}
