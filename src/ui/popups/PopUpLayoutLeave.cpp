/*
 * Opens on its event and, on leaving, reports the loss before asking for the retry pop-up.
 */
#include "ui/popups/PopUpLayoutLeave.h"

#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPanelGameSceneMenu.h"
#include "core/events/EventsHolderPopUpLayouts.h"

void PopUpLayoutLeave::SubscribeToEvents() {
    PopUpLayoutAbstract::SubscribeToEvents();
    OpenLayoutOn(EventsHolderPopUpLayouts::OnOpenLayoutLeave);
}

// There is no HideLayout here, so a caller other than the button must hide the pop-up itself.
void PopUpLayoutLeave::Leave() {
    EventsHolderCommon::LevelFinished(false);
    EventsHolderPanelGameSceneMenu::ChangeStateMenu();
    OpenLayoutRetry();
}
