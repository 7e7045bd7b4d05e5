#pragma once

#include "ui/panels/PanelSceneGameAbstract.h"

// The in-game menu, opened and closed by the settings button. Open, it stands in front of the dimmer and
// blocks the field's taps until the dimmer has finished hiding; a tap on the dimmer closes it. Disabled, it
// lets go of its block and of the dimmer.
class MenuGame : public PanelSceneGameAbstract {
public:
    MenuGame() = default;
    MenuGame(const MenuGame&) = default;

    // The base handler, then closed.
    void OnEnable() override;
    // The base handler, the block and the dimmer let go, then back to its common place.
    void OnDisable() override;
    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;

    void ChangeStateMenu();
    // Nothing while taps are off, once the moves are spent or once the goals are met.
    void ShowMenu();
    void HideMenu();
    // On the win: closes an open menu.
    void CheckIfNeedToHideMenu();
    void ClickBackground() override;
    // The dimmer has gone: back behind it, and the tap block released.
    void HiddenBackgroundAlpha() override;
    void AddPanelToParentPlaceCommon() override;
    void SetTouchSystemStateTappingOff();
    void SetTouchSystemStateTappingOn();

    bool MenuOpened() const { return _menuOpened; }

private:
    bool _menuOpened = false;
};
