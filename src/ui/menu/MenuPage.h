#pragma once

#include <array>

#include "core/events/Event.h"

// The main menu's pages, in the order of the pager and of the bottom bar's buttons.
enum class MenuPage { Settings = 0, Lives = 1, Map = 2, Store = 3, Teams = 4 };

// What the buses offer per page: asking the pager for it, and the bar's notice that it became current.
struct MenuPageEvents {
    static constexpr std::array<MenuPage, 5> All{MenuPage::Settings, MenuPage::Lives, MenuPage::Map,
                                                 MenuPage::Store, MenuPage::Teams};

    // EventsHolderMenuLayouts::OpenLayout<Page>.
    static void OpenLayout(MenuPage page);
    // EventsHolderMainMenu::ActivateButton<Page>.
    static void ActivateButton(MenuPage page);
    // EventsHolderMainMenu::OnActivateButton<Page>.
    static Event<>& OnActivateButton(MenuPage page);
    // EventsHolderMenuLayouts::OnOpenLayout<Page>.
    static Event<>& OnOpenLayout(MenuPage page);
};
