#include "ui/menu/PanelMenuSceneMain.h"

void PanelMenuSceneMain::SubscribeToEventsAfterEnable() {
    PanelSceneMainAbstract::SubscribeToEventsAfterEnable();
    // Announced rather than set on the button alone: the button of the page left before the game view
    // must lose its mark too, or its next tap would count as a tap on the current page.
    if (PanelMainSceneMenuButtonAbstract* button = _buttonMain.Get()) button->Action();
}
