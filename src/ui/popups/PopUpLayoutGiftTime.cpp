/*
 * Adds one opening event to the base's subscriptions and changes nothing else.
 */
#include "ui/popups/PopUpLayoutGiftTime.h"

#include "core/events/EventsHolderPopUpLayouts.h"

void PopUpLayoutGiftTime::SubscribeToEvents() {
    PopUpLayoutAbstract::SubscribeToEvents();
    OpenLayoutOn(EventsHolderPopUpLayouts::OnOpenLayoutGiftTime);
}
