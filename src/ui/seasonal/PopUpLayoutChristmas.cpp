/*
 * Adds one opening event to the subscriptions of the base pop-up.
 */
#include "ui/seasonal/PopUpLayoutChristmas.h"

#include "core/events/EventsHolderPopUpLayouts.h"

void PopUpLayoutChristmas::SubscribeToEvents() {
    PopUpLayoutAbstract::SubscribeToEvents();
    OpenLayoutOn(EventsHolderPopUpLayouts::OnOpenLayoutChristmas);
}
