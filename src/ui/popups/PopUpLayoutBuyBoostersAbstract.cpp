/*
 * Sends both ways out and a successful purchase through Back, while the buy button plays its sound
 * and hands over to MakePurchase.
 */
#include "ui/popups/PopUpLayoutBuyBoostersAbstract.h"

#include "core/events/EventsHolderAudio.h"

void PopUpLayoutBuyBoostersAbstract::ClickBackground() {
    Back();
}

void PopUpLayoutBuyBoostersAbstract::ClickButtonClose() {
    Back();
}

void PopUpLayoutBuyBoostersAbstract::PurchaseSuccess() {
    Back();
}

void PopUpLayoutBuyBoostersAbstract::BuyBoosters() {
    EventsHolderAudio::Button();
    MakePurchase();
}
