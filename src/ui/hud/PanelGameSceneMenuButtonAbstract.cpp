/*
 * The shared tap response, a button sound that derived buttons extend.
 */
#include "ui/hud/PanelGameSceneMenuButtonAbstract.h"

#include "core/events/EventsHolderAudio.h"

void PanelGameSceneMenuButtonAbstract::Click() {
    EventsHolderAudio::Button();
}
