#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "engine/scene/GameObject.h"
#include "program/ScreenTaps.h"

class LayoutsMenuSlider;
class PanelMainSceneMenuButtonAbstract;

namespace contenttest {

// The game started in the main view for a returning player, past the level dots' first update (which keeps
// the blocker up for 0.15 s).
struct MainMenuFixture : testing::Test {
    void Begin(const EvilPlayerProgressContainer& progress,
               engine::RuntimeOptions options = support::HeadlessHarness::DefaultOptions());
    void Begin(int maxAvailableLevel) { Begin(ReturningPlayer(maxAvailableLevel)); }

    // A real tap (press, release a frame later) at the middle of the named screen element, then three frames.
    void Tap(const std::string& objectName);
    void Tap(const engine::GameObject& element);
    // A real tap at a screen point (pixels from the lower left), then `frames` frames.
    void TapAt(engine::Vector2 screenPoint, int frames = 3);
    // A real tap where the main camera shows the object, then three frames.
    void TapOnField(const engine::GameObject& object);
    // The middle of a screen element, in screen pixels.
    static engine::Vector2 Middle(const engine::GameObject& element) { return ScreenTaps::MiddleOf(element); }
    static engine::Vector2 Middle(const std::string& objectName) {
        return Middle(GameRun::Object(objectName));
    }
    // The object of that name below the object named `root`, active or not.
    static engine::GameObject& Below(const std::string& root, const std::string& name);
    static LayoutsMenuSlider& Pager();
    static PanelMainSceneMenuButtonAbstract& BarButton(const std::string& name);

    std::optional<GameRun> run;
};

}  // namespace contenttest
