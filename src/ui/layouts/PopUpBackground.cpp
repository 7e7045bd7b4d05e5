/*
 * Forwards a tap on the background to the pop-ups' bus.
 */
#include "ui/layouts/PopUpBackground.h"

#include "core/events/EventsHolderPopUpLayouts.h"

void PopUpBackground::Click() {
    EventsHolderPopUpLayouts::ClickBackground();
}
