#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "engine/scene/GameObject.h"

class LayoutsMenuSlider;
class PanelMainSceneMenuButtonAbstract;

namespace contenttest {

// The game started in the main view for a returning player, past the level dots' first update (which keeps
// the blocker up for 0.15 s).
struct MainMenuFixture : testing::Test {
    void Begin(const EvilPlayerProgressContainer& progress);
    void Begin(int maxAvailableLevel) { Begin(ReturningPlayer(maxAvailableLevel)); }

    // A real tap (press, release a frame later) at the middle of the named screen element.
    void Tap(const std::string& objectName);
    static LayoutsMenuSlider& Pager();
    static PanelMainSceneMenuButtonAbstract& BarButton(const std::string& name);

    std::optional<GameRun> run;
};

}  // namespace contenttest
