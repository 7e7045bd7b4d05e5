/*
 * Opens on its event; a background tap drops the chosen boosters before hiding.
 */
#include "ui/popups/PopUpLayoutPlay.h"

#include "core/events/EventsHolderPopUpLayouts.h"

void PopUpLayoutPlay::SubscribeToEvents() {
    PopUpLayoutWithBoostersManager::SubscribeToEvents();
    OpenLayoutOn(EventsHolderPopUpLayouts::OnOpenLayoutPlay);
}

void PopUpLayoutPlay::ClickBackground() {
    ResetBoosters();
    HideLayout();
}
