/*
 * Offers the store page or quitting, and both actions do nothing while Answering() returns false.
 */
#include "ui/popups/PopUpLayoutUpdate.h"

#include "core/events/EventsHolderPopUpLayouts.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/UrlOpener.h"

void PopUpLayoutUpdate::SubscribeToEvents() {
    PopUpLayoutAbstract::SubscribeToEvents();
    OpenLayoutOn(EventsHolderPopUpLayouts::OnOpenLayoutUpdate);
}

void PopUpLayoutUpdate::ClickBackground() {
    CloseApplication();
}

void PopUpLayoutUpdate::ClickButtonClose() {
    CloseApplication();
}

void PopUpLayoutUpdate::LaunchUpdate() {
    if (!Answering()) return;
    // The market scheme belongs to Android, where the store app finds the page by the
    // application's package name.
    engine::UrlOpener::Open("market://details?id=" + _applicationIdentifier);
}

void PopUpLayoutUpdate::CloseApplication() {
    if (Answering()) engine::Application::Quit();
}
