#pragma once

#include "ui/layouts/PopUpLayoutAbstract.h"

// A pop-up that sells for coins. While it is open it hears the outcome of StoreOffline's purchases; a
// success hides it, a failure stacks it and leads to the store layout, so it reopens when the player comes
// back from there; with no store layout, a failure leaves the player where they were.
class PopUpLayoutBuyAbstract : public PopUpLayoutAbstract {
public:
    // The base, then StoreOffline::OnPurchase (removed again after the base's removals).
    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;

    // PurchaseSuccess on true, PurchaseFail on false.
    virtual void CheckPurchase(bool state);
    // Hides.
    virtual void PurchaseSuccess();
    // Marks the pop-up to come back, leads to the store layout and hides. Without a store layout (nothing
    // hears its opening): back to the stacked layout when there is one, else the pop-up stays open.
    virtual void PurchaseFail();

protected:
    PopUpLayoutBuyAbstract() = default;
    PopUpLayoutBuyAbstract(const PopUpLayoutBuyAbstract&) = default;

    // Back to the layout stacked behind this one, when there is one, and hides.
    void Back();
};
