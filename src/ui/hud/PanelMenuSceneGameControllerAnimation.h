#pragma once

#include "ui/layouts/ControllerAnimationShowHide.h"

// A show/hide animation of the in-game menu, played on the menu's show and hide events while it is active.
// Its clips carry no layout events: the menu is no layout.
class PanelMenuSceneGameControllerAnimation : public ControllerAnimationShowHide {
public:
    using ControllerAnimationShowHide::ControllerAnimationShowHide;

    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;
};
