/*
 * Replaces the base controller's reaction to closing with the gift box's own event.
 */
#include "ui/seasonal/ControllerAnimationShowHideChristmasGiftBox.h"

#include "core/events/EventsHolderLayouts.h"

void ControllerAnimationShowHideChristmasGiftBox::ClosedLayout() {
    EventsHolderLayouts::ClosedLayoutChristmasGiftBox();
}
