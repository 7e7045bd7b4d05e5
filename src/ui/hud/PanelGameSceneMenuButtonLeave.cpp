/*
 * Adds the leave pop-up to a tap, after the base class's button sound.
 */
#include "ui/hud/PanelGameSceneMenuButtonLeave.h"

#include "core/events/EventsHolderPopUpLayouts.h"

void PanelGameSceneMenuButtonLeave::Click() {
    PanelGameSceneMenuButtonAbstract::Click();
    EventsHolderPopUpLayouts::OpenLayoutLeave();
}
