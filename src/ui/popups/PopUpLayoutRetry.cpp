/*
 * Both ways out reset the boosters, call LoadSceneMain and hide last, though the first two steps
 * come in a different order.
 */
#include "ui/popups/PopUpLayoutRetry.h"

#include "core/events/EventsHolderPopUpLayouts.h"

void PopUpLayoutRetry::SubscribeToEvents() {
    PopUpLayoutWithBoostersManager::SubscribeToEvents();
    OpenLayoutOn(EventsHolderPopUpLayouts::OnOpenLayoutRetry);
}

void PopUpLayoutRetry::ClickBackground() {
    ResetBoosters();
    LoadSceneMain();
    HideLayout();
}

void PopUpLayoutRetry::ClickButtonClose() {
    LoadSceneMain();
    ResetBoosters();
    HideLayout();
}
