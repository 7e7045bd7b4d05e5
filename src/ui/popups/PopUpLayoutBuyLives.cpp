/*
 * Sells lives through StoreOffline, whose outcome reaches the inherited CheckPurchase while the
 * pop-up is open.
 */
#include "ui/popups/PopUpLayoutBuyLives.h"

#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "ui/store/StoreOffline.h"

void PopUpLayoutBuyLives::SubscribeToEvents() {
    PopUpLayoutBuyAbstract::SubscribeToEvents();
    OpenLayoutOn(EventsHolderPopUpLayouts::OnOpenLayoutBuyLives);
}

void PopUpLayoutBuyLives::ClickBackground() {
    Back();
}

void PopUpLayoutBuyLives::ClickButtonClose() {
    Back();
}

void PopUpLayoutBuyLives::PurchaseSuccess() {
    // Replaces the base's plain hide, so that a stacked pop-up opens again after the purchase.
    Back();
}

void PopUpLayoutBuyLives::BuyLives() {
    StoreOffline::BuyLives();
    EventsHolderAudio::Button();
}
