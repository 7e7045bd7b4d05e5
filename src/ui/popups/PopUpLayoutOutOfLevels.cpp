/*
 * Adds only the opening event; closing is left to the base class.
 */
#include "ui/popups/PopUpLayoutOutOfLevels.h"

#include "core/events/EventsHolderPopUpLayouts.h"

void PopUpLayoutOutOfLevels::SubscribeToEvents() {
    PopUpLayoutAbstract::SubscribeToEvents();
    OpenLayoutOn(EventsHolderPopUpLayouts::OnOpenLayoutOutOfLevel);
}
