#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "app/startup/DirectLevelLaunch.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "level/LevelData.h"
#include "level/LevelStorage.h"
#include "program/ScreenTaps.h"
#include "support/ScreenRects.h"

namespace {

using contenttest::GameRun;
using support::Describe;
using support::Inside;

// The active entries of a list: the children of the row at that path.
std::vector<engine::GameObject*> Entries(const std::string& holder, const std::string& rowPath) {
    std::vector<engine::GameObject*> entries;
    engine::Transform* row = GameRun::Object(holder).GetTransform().Find(rowPath);
    if (row == nullptr) {
        ADD_FAILURE() << holder << " has no " << rowPath;
        return entries;
    }
    for (size_t i = 0; i < row->ChildCount(); ++i) {
        engine::GameObject& entry = row->GetChild(i).GetGameObject();
        if (entry.ActiveSelf()) entries.push_back(&entry);
    }
    return entries;
}

// Every entry lies inside the frame, apart from the others and from the frame's children that must stay
// clear (paths under the frame).
void ExpectLaidOut(const std::vector<engine::GameObject*>& entries, engine::GameObject& frame,
                   const std::vector<std::string>& clear, const std::string& what) {
    const engine::Rect bounds = ScreenTaps::RectOf(frame);
    for (size_t i = 0; i < entries.size(); ++i) {
        const engine::Rect rect = ScreenTaps::RectOf(*entries[i]);
        EXPECT_TRUE(Inside(rect, bounds)) << what << " entry " << i << " " << Describe(rect) << " leaves "
                                          << frame.Name() << " " << Describe(bounds);
        for (size_t j = i + 1; j < entries.size(); ++j)
            EXPECT_FALSE(rect.Overlaps(ScreenTaps::RectOf(*entries[j])))
                << what << " entries " << i << " and " << j;
        for (const std::string& name : clear) {
            engine::Transform* found = frame.GetTransform().Find(name);
            if (found == nullptr) {
                ADD_FAILURE() << frame.Name() << " has no " << name;
                continue;
            }
            const engine::Rect other = ScreenTaps::RectOf(found->GetGameObject());
            EXPECT_FALSE(rect.Overlaps(other)) << what << " entry " << i << " " << Describe(rect)
                                               << " covers " << name << " " << Describe(other);
        }
    }
}

// With REEFPOP_SHOTS set to a folder, each look the test checks is also saved there as a picture.
void Shoot(GameRun& run, const std::string& name) {
    const char* folder = std::getenv("REEFPOP_SHOTS");
    if (folder == nullptr) return;
    auto& render = run.harness.Runtime().GetOrAddSystem<engine::RenderSystem>();
    render.SetBackend(std::make_unique<engine::OffscreenBackend>());
    render.OnRender();
    render.SaveScreenshot(std::string(folder) + "/" + name + ".png");
}

struct GoalCase {
    int level;
    int goals;
};

class GoalLayout : public testing::TestWithParam<GoalCase> {};

// The HUD's cells and the goal lists of the level-goals, out-of-moves and retry pop-ups, as a shipped
// level with that many goals shows them.
TEST_P(GoalLayout, EveryListFitsItsPlace) {
    const auto [level, goals] = GetParam();
    const std::string tag = "level " + std::to_string(level);
    GameRun run;
    DirectLevelLaunch::Request(level);
    run.Start();
    run.RunSeconds(1.0);
    ASSERT_TRUE(GameRun::IsShown("PopUp Level Goals")) << tag;
    const auto levelGoals = Entries("PopUp Level Goals", "Window/Goals/Goals Row");
    EXPECT_EQ(static_cast<int>(levelGoals.size()), goals) << tag;
    ExpectLaidOut(levelGoals,
                  GameRun::Object("PopUp Level Goals").GetTransform().Find("Window")->GetGameObject(), {},
                  tag + " level goals");
    Shoot(run, "level-goals-" + std::to_string(goals));

    run.RunSeconds(4.0);
    const auto cells = Entries("Goals", "Goals Container");
    EXPECT_EQ(static_cast<int>(cells.size()), goals) << tag;
    ExpectLaidOut(cells, GameRun::Object("Top Bar"), {"Moves", "Score", "Button Settings", "Button Home"},
                  tag + " HUD");
    Shoot(run, "hud-" + std::to_string(goals));

    EventsHolderCommon::OutOfMoves();
    run.RunSeconds(1.0);
    ASSERT_TRUE(GameRun::IsShown("PopUp Out Of Moves")) << tag;
    engine::Transform& outOfMoves = *GameRun::Object("PopUp Out Of Moves").GetTransform().Find("Window");
    const auto missing = Entries("PopUp Out Of Moves", "Window/Goals/Goals Row");
    EXPECT_EQ(static_cast<int>(missing.size()), goals) << tag;
    ExpectLaidOut(missing, outOfMoves.GetGameObject(), {"Text", "Button Five Moves", "Button Three Moves"},
                  tag + " out of moves");
    Shoot(run, "out-of-moves-" + std::to_string(goals));

    GameRun::Press("Button Give Up");
    run.RunSeconds(1.5);
    ASSERT_TRUE(LevelData::Require().LoadInspectLevel(level));
    EventsHolderPopUpLayouts::OpenLayoutRetry();
    run.RunSeconds(1.0);
    ASSERT_TRUE(GameRun::IsShown("PopUp Retry")) << tag;
    const auto retry = Entries("PopUp Retry", "Window/Goals/Goals Row");
    EXPECT_EQ(static_cast<int>(retry.size()), goals) << tag;
    ExpectLaidOut(retry, GameRun::Object("PopUp Retry").GetTransform().Find("Window")->GetGameObject(),
                  {"Booster Line", "Booster Cross", "Booster Mine", "Header"}, tag + " retry");
    Shoot(run, "retry-" + std::to_string(goals));
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, GoalLayout,
                         testing::Values(GoalCase{4, 2}, GoalCase{6, 3}, GoalCase{8, 4}, GoalCase{10, 5}),
                         [](const testing::TestParamInfo<GoalCase>& param) {
                             return std::to_string(param.param.goals) + "Goals";
                         });

}  // namespace
