#pragma once

#include "ui/panels/PanelSceneGameAbstract.h"

// The power-ups panel of the game view (it holds the three buttons). While enabled: an armed power-up moves
// it in front of the dimmer and lifts the field objects above the dimming; a launched one takes the dimming
// away, switches taps off and raises the blocker; a disarmed or finished one switches taps back on (which
// also drops every counted block) and lowers the blocker. Once the dimmer has faded out the panel returns to
// its common place and the field objects to their own sprite layers.
class MenuPowerUps final : public PanelSceneGameAbstract {
public:
    MenuPowerUps() = default;
    MenuPowerUps(const MenuPowerUps&) = default;

    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;
    void HiddenBackgroundAlpha() override;
    void AddPanelToParentPlaceCommon() override;

    void Activate();
    void Launch();
    void Deactivate();
    void SetSortedLayerForPlayableObjectsForPowerUp();
    void SetSortedLayerForPlayableObjectsDefault();
};
