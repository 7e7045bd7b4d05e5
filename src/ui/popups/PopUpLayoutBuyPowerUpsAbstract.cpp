/*
 * Plays the button sound, then leaves the purchase to MakePurchase.
 */
#include "ui/popups/PopUpLayoutBuyPowerUpsAbstract.h"

#include "core/events/EventsHolderAudio.h"

void PopUpLayoutBuyPowerUpsAbstract::BuyPowerUps() {
    EventsHolderAudio::Button();
    MakePurchase();
}
