#pragma once

#include "ui/popups/PopUpLayoutBuyAbstract.h"

// Sells a pack of one type of booster. Opened from a booster toggle of the play or retry pop-up, it leads
// back to that pop-up on its background, its close button and a successful purchase.
class PopUpLayoutBuyBoostersAbstract : public PopUpLayoutBuyAbstract {
public:
    void ClickBackground() override;
    void ClickButtonClose() override;
    void PurchaseSuccess() override;

    // The buy button: the button sound, then the type's purchase.
    virtual void BuyBoosters();

protected:
    PopUpLayoutBuyBoostersAbstract() = default;
    PopUpLayoutBuyBoostersAbstract(const PopUpLayoutBuyBoostersAbstract&) = default;

    // The type's purchase (StoreOffline).
    virtual void MakePurchase() = 0;
};
