#include "ui/popups/PopUpLayoutBuyAbstract.h"

#include "ui/layouts/ControllerPopUpLayouts.h"
#include "ui/store/StoreOffline.h"

void PopUpLayoutBuyAbstract::SubscribeToEventsAfterEnable() {
    PopUpLayoutAbstract::SubscribeToEventsAfterEnable();
    StoreOffline::OnPurchase.Subscribe(this, &PopUpLayoutBuyAbstract::CheckPurchase);
}

void PopUpLayoutBuyAbstract::UnsubscribeFromEventsBeforeDisable() {
    PopUpLayoutAbstract::UnsubscribeFromEventsBeforeDisable();
    StoreOffline::OnPurchase.Unsubscribe(this, &PopUpLayoutBuyAbstract::CheckPurchase);
}

void PopUpLayoutBuyAbstract::CheckPurchase(bool state) {
    if (state) {
        PurchaseSuccess();
    } else {
        PurchaseFail();
    }
}

void PopUpLayoutBuyAbstract::PurchaseSuccess() {
    HideLayout();
}

void PopUpLayoutBuyAbstract::PurchaseFail() {
    SetLayoutWillBePrevious(true);
    ControllerPopUpLayouts::SetActionOnlineStore();
    HideLayout();
}

void PopUpLayoutBuyAbstract::Back() {
    // With nothing stacked SetActionOpenLayoutPrevious hides by itself.
    const bool nothingStacked = CheckIfPreviousLayoutsIsClear();
    SetActionOpenLayoutPrevious();
    if (!nothingStacked) HideLayout();
}
