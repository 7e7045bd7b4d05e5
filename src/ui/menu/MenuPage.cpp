/*
 * Translates a page value into its event on the menu bus or the bar bus, so that callers can loop
 * over pages or store one without naming events. The two raising methods go through the same
 * lookups that subscribers use, so both sides meet on the same event object.
 */
#include "ui/menu/MenuPage.h"

#include "core/events/EventsHolderMainMenu.h"
#include "core/events/EventsHolderMenuLayouts.h"

void MenuPageEvents::OpenLayout(MenuPage page) {
    OnOpenLayout(page).Raise();
}

void MenuPageEvents::ActivateButton(MenuPage page) {
    OnActivateButton(page).Raise();
}

Event<>& MenuPageEvents::OnActivateButton(MenuPage page) {
    using B = EventsHolderMainMenu;
    switch (page) {
        case MenuPage::Settings:
            return B::OnActivateButtonSettings;
        case MenuPage::Lives:
            return B::OnActivateButtonLives;
        case MenuPage::Map:
            return B::OnActivateButtonMap;
        case MenuPage::Store:
            return B::OnActivateButtonStore;
        // Teams leaves the switch for the final return, which gives the function a result on every
        // path; a value outside the enum would end there too.
        case MenuPage::Teams:
            break;
    }
    return B::OnActivateButtonTeams;
}

Event<>& MenuPageEvents::OnOpenLayout(MenuPage page) {
    using L = EventsHolderMenuLayouts;
    switch (page) {
        case MenuPage::Settings:
            return L::OnOpenLayoutSettings;
        case MenuPage::Lives:
            return L::OnOpenLayoutLives;
        case MenuPage::Map:
            return L::OnOpenLayoutMap;
        case MenuPage::Store:
            return L::OnOpenLayoutStore;
        // Same pattern as in OnActivateButton: a new page needs its own case in both switches, or
        // it is treated as Teams.
        case MenuPage::Teams:
            break;
    }
    return L::OnOpenLayoutTeams;
}
