/*
 * Opens on a won level only, and calls LoadSceneMain before hiding.
 */
#include "ui/popups/PopUpLayoutWin.h"

#include "core/events/EventsHolderCommon.h"

void PopUpLayoutWin::SubscribeToEvents() {
    PopUpLayoutAbstract::SubscribeToEvents();
    EventsHolderCommon::OnLevelFinishedPopapLaunch.Subscribe(this, &PopUpLayoutWin::LevelFinishedPopupLaunch);
}

void PopUpLayoutWin::ClickBackground() {
    LoadSceneMain();
    HideLayout();
}

void PopUpLayoutWin::ClickButtonClose() {
    // This is a virtual call, so an override of ClickBackground changes the close button too.
    ClickBackground();
}

void PopUpLayoutWin::LevelFinishedPopupLaunch(bool userWon) {
    if (userWon) OpenLayout();
}
