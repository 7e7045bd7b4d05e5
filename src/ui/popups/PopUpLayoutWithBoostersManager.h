#pragma once

#include "ui/layouts/PopUpLayoutAbstract.h"

// The common base of the play and retry pop-ups, which carry the three booster toggles. While it is open a
// toggle without stock asks to buy its booster: the pop-up then stacks itself, leads to that type's buy
// pop-up and hides, and opens again (its toggles read the player data anew) when the buy pop-up goes back.
class PopUpLayoutWithBoostersManager : public PopUpLayoutAbstract {
public:
    // The base, then the three buy requests of EventsHolderPopUpLayouts (removed again on disabling).
    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;

    void OpenLayoutBuyBoostersLine();
    void OpenLayoutBuyBoostersCross();
    void OpenLayoutBuyBoostersMine();

protected:
    PopUpLayoutWithBoostersManager() = default;
    PopUpLayoutWithBoostersManager(const PopUpLayoutWithBoostersManager&) = default;

private:
    void StackAndHide(void (*setAction)());
};
