#pragma once

#include "ui/winstreak/PopUpWinStreakManager.h"
#include "ui/winstreak/WinStreakIndicatorAbstract.h"

namespace engine {
class Transform;
}  // namespace engine

class AdditionalLayoutGift;
class CanvasManagerLayoutsMenu;
class GiftTimeIconsHolder;
class LayoutDotProgress;
class PanelMenuSceneMain;
class WinStreakBar;

// The main view's menu and what it shows: the pager of five pages (settings, lives, map, store, teams), the
// lives and coin panels, the bottom bar, the level dots with their chest, the gift layouts and the win-streak
// bars that the pop-ups carry.
namespace content {

// The menu on its own canvas (drawn between the back layouts and the panels, hidden until the main view
// opens), as the last child of the screens' container: "Pager" with "Layouts Container" and its pages
// "Page Settings", "Page Lives", "Page Map" (the main page), "Page Store", "Page Teams"; the panels
// "Panel Lives" and "Panel Coins"; the bar "Panel Menu" with "Bar Settings" ... "Bar Teams".
CanvasManagerLayoutsMenu& BuildMainMenu(engine::Transform& container);

// The bottom bar with its five buttons; the map button carries the level label ("Lvl N").
PanelMenuSceneMain& BuildMainMenuBar(engine::Transform& canvas);
// "Panel Lives" and "Panel Coins" at the top of the main view, and the streak's images ("Win Streak State").
void BuildMainMenuTopPanels(engine::Transform& canvas);
// The map page's dot bar ("Level Dots"), its chest and the level label ("Panel Level").
LayoutDotProgress& BuildLevelDots(engine::Transform& page);

// The chest's gift layout ("Layout Gift"); parent: the additional layouts' canvas manager's object.
AdditionalLayoutGift& BuildAdditionalLayoutGift(engine::Transform& parent);
// The gift-time pop-up's three icons ("Gift Time Icons"), in its window.
GiftTimeIconsHolder& AddGiftTimeIcons(engine::Transform& window);

// A win-streak bar ("Win Streak Bar") of WinStreakMaxCount check points, in a pop-up's window: the growing
// fill of the win-streak pop-up, or the shrinking one of the out-of-moves pop-up.
enum class WinStreakBarKind { Progress, Regress };
WinStreakBar& AddWinStreakBar(engine::Transform& window, WinStreakBarKind kind,
                              WinStreakIndicatorAbstract::TypesAnimation type);
// A streak panel ("Panel Win Streak": a short bar and the button that opens the win-streak pop-up), shown
// only for levels at or above WinStreakLevelPermission.
PopUpWinStreakManager& AddWinStreakPanel(engine::Transform& window,
                                         PopUpWinStreakManager::DataTypes dataType);

}  // namespace content
