#pragma once

#include "ui/popups/PopUpLayoutBuyAbstract.h"

// Sells a pack of one power-up; opened by a power-up button pressed without stock. Every way out hides it.
class PopUpLayoutBuyPowerUpsAbstract : public PopUpLayoutBuyAbstract {
public:
    // The buy button: the button sound, then the power-up's purchase.
    virtual void BuyPowerUps();

protected:
    PopUpLayoutBuyPowerUpsAbstract() = default;
    PopUpLayoutBuyPowerUpsAbstract(const PopUpLayoutBuyPowerUpsAbstract&) = default;

    // The power-up's purchase (StoreOffline).
    virtual void MakePurchase() = 0;
};
