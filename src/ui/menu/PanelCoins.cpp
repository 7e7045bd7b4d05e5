/*
 * Reaches the bar and the pager through events only, so the panel holds no reference to either.
 */
#include "ui/menu/PanelCoins.h"

#include "core/events/EventsHolderMainMenu.h"
#include "core/events/EventsHolderMenuLayouts.h"

void PanelCoins::OpenLayoutStore() {
    EventsHolderMainMenu::ActivateButtonStore();
    EventsHolderMenuLayouts::OpenLayoutStore();
}
