/*
 * Holds start-up until the terms pop-up is gone, then carries it on from OnDisable.
 */
#include "ui/popups/PopUpLayoutTerms.h"

#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "engine/runtime/Application.h"

void PopUpLayoutTerms::SubscribeToEvents() {
    PopUpLayoutAbstract::SubscribeToEvents();
    OpenLayoutOn(EventsHolderPopUpLayouts::OnOpenLayoutTerms);
}

void PopUpLayoutTerms::OnDisable() {
    PopUpLayoutAbstract::OnDisable();
    // Quitting from the pop-up ends start-up here.
    if (IsTearingDown()) return;
    // Runs whichever call hid the pop-up, so hiding it by another way also moves start-up on.
    EventsHolderCommon::HideSplashScreen();
    EventsHolderCommon::CheckIfNeedToLaunchRoundFirst();
}

void PopUpLayoutTerms::ClickButtonClose() {
    CloseApplication();
}

void PopUpLayoutTerms::AcceptTerms() {
    // Raises the change and no more; start-up waits until the pop-up is hidden.
    EventsHolderPlayerData::ChangeTermsValue(true);
}

void PopUpLayoutTerms::CloseApplication() {
    engine::Application::Quit();
}
