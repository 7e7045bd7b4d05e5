#pragma once

#include "ui/popups/PopUpLayoutBuyAbstract.h"

// Sells a refill of the lives. Its background, close button and a successful purchase lead back to the
// layout stacked behind it (the play or retry pop-up that had no life left), when there is one.
class PopUpLayoutBuyLives : public PopUpLayoutBuyAbstract {
public:
    // Opens on EventsHolderPopUpLayouts::OnOpenLayoutBuyLives.
    void SubscribeToEvents() override;
    void ClickBackground() override;
    void ClickButtonClose() override;
    void PurchaseSuccess() override;

    // The buy button: StoreOffline::BuyLives, then the button sound.
    void BuyLives();
};
