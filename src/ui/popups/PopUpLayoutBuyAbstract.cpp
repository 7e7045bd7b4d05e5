#include "ui/popups/PopUpLayoutBuyAbstract.h"

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "engine/runtime/Debug.h"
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
    if (!EventsHolderAdditionalLayouts::OnOpenLayoutStore.HasSubscribers()) {
        // Nothing would open over the stacked pop-up and the player would be left with none: without a
        // store layout the player goes back to the pop-up that opened this one, or stays here.
        engine::Debug::LogWarning(
            "\t Purchase refused for too few coins, and there is no store layout to open");
        if (!CheckIfPreviousLayoutsIsClear()) Back();
        return;
    }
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
