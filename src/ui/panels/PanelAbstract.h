#pragma once

#include "ui/elements/CanvasElementAbstract.h"

// A panel that can be moved between the four screen places: the main places, drawn in front of the dimmer,
// and the common places behind it. A panel moved to a main place raises the dimmer and listens for the
// dimmer's hidden event, on which it goes back to its common place (AddPanelToParentPlaceCommon). Panels
// start hidden.
class PanelAbstract : public CanvasElementAbstract {
public:
    // Enabling an active panel runs its disabling and enabling handlers again.
    void Enable() override;
    // The base, then the panel deactivates itself.
    void Initialize() override;

    // A tap on the dimmer while the panel listens for it (SubscribeToClickBackground); nothing in the base.
    virtual void ClickBackground() {}
    virtual void AddPanelToParentPlaceMainTop();
    virtual void AddPanelToParentPlaceMainBottom();
    // Listens for the dimmer's hidden event, then raises the dimmer.
    virtual void PanelMovedToParentPlaceMain();
    // The dimmer has gone: AddPanelToParentPlaceCommon.
    virtual void HiddenBackgroundAlpha();
    // Nothing in the base; panels that use the main places go back to their common place here.
    virtual void AddPanelToParentPlaceCommon() {}
    virtual void AddPanelToParentPlaceCommonTop();
    virtual void AddPanelToParentPlaceCommonBottom();
    // Stops listening for the dimmer's hidden event.
    virtual void PanelMovedToParentPlaceCommon();

    void SubscribeToClickBackground();
    void UnsubscribeFromClickBackground();
    // Asks the dimmer to hide.
    void HideBackgroundAlpha();
    void SubscribeToEventsAfterMovesPanelToParentPlaceMain();
    void UnsubscribeFromEventsAfterMovesPanelToParentPlaceCommon();

protected:
    PanelAbstract() = default;
    PanelAbstract(const PanelAbstract&) = default;
};
