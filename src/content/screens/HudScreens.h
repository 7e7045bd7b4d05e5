#pragma once

namespace engine {
class Transform;
}  // namespace engine

class MenuGame;
class PanelGameplay;

// The game view's screens on the panels' canvas: the panel places with the dimmer between them, the HUD's
// game panel and the in-game menu.
namespace content {

struct ScreensCanvases;

// The places (common bottom and top behind the dimmer, main bottom and top in front of it), the HUD and the
// menu, and what the win layer clears the field with.
void BuildHudScreens(ScreensCanvases& canvases);

// The goal lists of the pop-ups: the play pop-up's rows of one to three goals, the retry pop-up's goals with
// the level's amounts, the level-goals pop-up's goals with their numbers and the out-of-moves pop-up's goals
// still to collect. Build the flow pop-ups and the level-goals pop-up first.
void BuildGoalLists(ScreensCanvases& canvases);

// The game panel: the top bar with the settings and home buttons, the moves, the goal cells, the score bar
// with its stars, the coins, and the power-up helper's place. Parent: a panel place.
PanelGameplay& BuildPanelGameplay(engine::Transform& parent);
// The in-game menu: its window ("Menu Window": "Music" and "Sounds" switches, "Button Leave"), shown only
// while it is open. Parent: a panel place.
MenuGame& BuildMenuGame(engine::Transform& parent);

}  // namespace content
