/*
 * Opens on its event, and both ways out share ReturnAndHide.
 */
#include "ui/popups/PopUpLayoutWinStreak.h"

#include "core/events/EventsHolderPopUpLayouts.h"
#include "ui/layouts/ControllerPopUpLayouts.h"

void PopUpLayoutWinStreak::SubscribeToEvents() {
    PopUpLayoutAbstract::SubscribeToEvents();
    OpenLayoutOn(EventsHolderPopUpLayouts::OnOpenLayoutWinStreak);
}

void PopUpLayoutWinStreak::ClickBackground() {
    ReturnAndHide();
}

void PopUpLayoutWinStreak::ClickButtonClose() {
    ReturnAndHide();
}

void PopUpLayoutWinStreak::ReturnAndHide() {
    // With an empty stack there is nothing to go back to, so the pop-up just hides.
    if (!CheckIfPreviousLayoutsIsClear()) ControllerPopUpLayouts::SetActionOpenLayoutPrevious();
    HideLayout();
}
