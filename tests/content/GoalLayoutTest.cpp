/*
 * Checks that the goal lists of four pop-ups and the HUD fit their frames for one to five goals.
 * The test writes a level with the wanted number of goals into a copy of the shipped data, starts
 * a run on it and walks through the screens in the order of play. At each stop it gathers the
 * active entries, compares their number with the number of goals and tests their rectangles
 * against the frame and its other children. Each stop is reached from the one before, so the order
 * of the steps matters.
 */
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "MainMenuFixture.h"
#include "core/events/EventsHolderCommon.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "program/ScreenTaps.h"
#include "support/ScreenRects.h"
#include "support/TempDir.h"

namespace {

using contenttest::GameRun;
using support::Describe;
using support::Inside;

// The active entries of a list: the children of the row at that path below the holder.
std::vector<engine::GameObject*> Entries(const std::string& holder, const std::string& rowPath) {
    std::vector<engine::GameObject*> entries;
    engine::Transform* row = GameRun::Object(holder).GetTransform().Find(rowPath);
    if (row == nullptr) {
        // A missing row is a failure of its own, so a wrong path can't pass as a list that merely
        // has no entries.
        ADD_FAILURE() << holder << " has no " << rowPath;
        return entries;
    }
    for (size_t i = 0; i < row->ChildCount(); ++i) {
        engine::GameObject& entry = row->GetChild(i).GetGameObject();
        // ActiveSelf looks at the entry's own switch and not at its parents', so this doesn't tell
        // whether the list is on show; the test checks the pop-ups with IsShown.
        if (entry.ActiveSelf()) entries.push_back(&entry);
    }
    return entries;
}

// Every entry lies inside the frame, apart from the others and from the frame's children that must stay
// clear (paths under the frame).
void ExpectLaidOut(const std::vector<engine::GameObject*>& entries, engine::GameObject& frame,
                   const std::vector<std::string>& clear, const std::string& what) {
    // Rectangles are read at the moment of the call, so the frame must have finished moving before
    // this runs.
    const engine::Rect bounds = ScreenTaps::RectOf(frame);
    for (size_t i = 0; i < entries.size(); ++i) {
        const engine::Rect rect = ScreenTaps::RectOf(*entries[i]);
        EXPECT_TRUE(Inside(rect, bounds)) << what << " entry " << i << " " << Describe(rect) << " leaves "
                                          << frame.Name() << " " << Describe(bounds);
        // Starting at i + 1 compares each pair once and never an entry with itself: five entries
        // give ten pairs.
        for (size_t j = i + 1; j < entries.size(); ++j)
            EXPECT_FALSE(rect.Overlaps(ScreenTaps::RectOf(*entries[j])))
                << what << " entries " << i << " and " << j;
        for (const std::string& name : clear) {
            engine::Transform* found = frame.GetTransform().Find(name);
            // A name that isn't found fails the test instead of being skipped, so renaming a child
            // can't quietly switch off its check.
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
    // Without the variable no render system or backend is touched, and the test runs on layout
    // alone.
    if (folder == nullptr) return;
    auto& render = run.harness.Runtime().GetOrAddSystem<engine::RenderSystem>();
    render.SetBackend(std::make_unique<engine::OffscreenBackend>());
    render.OnRender();
    render.SaveScreenshot(std::string(folder) + "/" + name + ".png");
}

constexpr int Level = 5;

// Level 5 asking for its first `count` goals of these, for a returning player who opens it from the map.
engine::JsonDocument LevelWithGoals(int count) {
    // The array has five ids and the loop doesn't check its bound, so count must not exceed 5.
    static const char* const ids[] = {"purple", "green", "barrel", "starfish", "wood"};
    engine::JsonDocument level = GameRun::ShippedLevel(Level);
    engine::JsonDocument goals = engine::JsonDocument::array();
    for (int i = 0; i < count; ++i)
        goals.push_back({{"objectToCollectID", ids[i]}, {"amountToCollect", 10 + i}});
    // The whole goal list is replaced and the rest of the level stays as shipped. A count of 3
    // gives purple 10, green 11 and barrel 12.
    level["gameLevel"]["goal"] = goals;
    return level;
}

// Gets the run and the ways to start and tap it from the menu fixture, and the number of goals as
// the test parameter. A fresh fixture is made for each parameter, so no run sees another's level
// file.
class GoalLayout : public contenttest::MainMenuFixture, public testing::WithParamInterface<int> {
protected:
    // Steps the game by a tenth of a second until the condition holds or the time is spent. The
    // condition is tested before each step and once more at the end, so one that comes true during
    // the last step still counts.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (double waited = 0.0; waited < seconds; waited += 0.1) {
            if (condition()) return true;
            run->RunSeconds(0.1);
        }
        return condition();
    }

    // Holds the copied data folder that the run uses as its resources, so it has to last as long
    // as the test.
    support::TempDir resources;
};

// The goal lists of the play pop-up, the level-goals pop-up, the HUD, the out-of-moves and the retry
// pop-ups, each as the player meets it on a level with that many goals.
TEST_P(GoalLayout, EveryListFitsItsPlace) {
    const int goals = GetParam();
    const std::string tag = std::to_string(goals) + " goals";
    engine::RuntimeOptions options = support::HeadlessHarness::DefaultOptions();
    // The changed data must be in place before Begin, which starts the run with these options.
    options.resourcesDir = GameRun::ShippedDataWithLevel(resources.Path(), Level, LevelWithGoals(goals));
    Begin(contenttest::ReturningPlayer(Level), options);

    Tap("Bar Map");
    run->RunSeconds(1.0);
    ASSERT_TRUE(GameRun::IsShown("PopUp Play")) << tag;
    engine::GameObject& play = GameRun::Child(GameRun::Object("PopUp Play"), "Window");
    // This pop-up has a separate row for each number of goals, such as "Goals 3", whereas the
    // other pop-ups share one "Goals Row".
    const auto playGoals = Entries("PopUp Play", "Window/Goals/Goals " + std::to_string(goals));
    // The count is checked separately because ExpectLaidOut has nothing to compare in an empty
    // list and would pass.
    EXPECT_EQ(static_cast<int>(playGoals.size()), goals) << tag;
    ExpectLaidOut(playGoals, play,
                  {"Title", "Header", "Win Streak", "Booster Line", "Booster Cross", "Booster Mine",
                   "Button Play", "Button Close"},
                  tag + " play");
    const engine::Rect screen = engine::Rect::MinMax(0.0f, 0.0f, static_cast<float>(engine::Screen::Width()),
                                                     static_cast<float>(engine::Screen::Height()));
    EXPECT_TRUE(Inside(ScreenTaps::RectOf(play), screen)) << tag << " " << Describe(ScreenTaps::RectOf(play));
    Shoot(run.value(), "play-" + std::to_string(goals));

    Tap(Below("PopUp Play", "Button Play"));
    // ASSERT ends the test here if the pop-up doesn't come, since the later steps start from it.
    ASSERT_TRUE(RunUntil([] { return GameRun::IsShown("PopUp Level Goals"); }, 5.0)) << tag;
    run->RunSeconds(0.6);  // its show animation
    const auto levelGoals = Entries("PopUp Level Goals", "Window/Goals/Goals Row");
    EXPECT_EQ(static_cast<int>(levelGoals.size()), goals) << tag;
    ExpectLaidOut(levelGoals, GameRun::Child(GameRun::Object("PopUp Level Goals"), "Window"),
                  {"Title", "Text"}, tag + " level goals");
    Shoot(run.value(), "level-goals-" + std::to_string(goals));

    run->RunSeconds(4.0);
    const auto cells = Entries("Goals", "Goals Container");
    EXPECT_EQ(static_cast<int>(cells.size()), goals) << tag;
    // The cells are found through "Goals" but measured against the whole top bar, so they must
    // also keep off its counters and buttons.
    ExpectLaidOut(cells, GameRun::Object("Top Bar"), {"Moves", "Score", "Button Settings", "Button Home"},
                  tag + " HUD");
    engine::GameObject& score = GameRun::Child(GameRun::Object("Top Bar"), "Score");
    for (engine::GameObject* star : Entries("Top Bar", "Score/Stars"))
        EXPECT_TRUE(Inside(ScreenTaps::RectOf(*star), ScreenTaps::RectOf(score)))
            << star->Name() << " leaves the score box";
    Shoot(run.value(), "hud-" + std::to_string(goals));

    // Raising the event directly brings the pop-up without playing any moves, so all the goals are
    // still expected in its list.
    EventsHolderCommon::OutOfMoves();
    run->RunSeconds(1.0);
    ASSERT_TRUE(GameRun::IsShown("PopUp Out Of Moves")) << tag;
    const auto missing = Entries("PopUp Out Of Moves", "Window/Goals/Goals Row");
    EXPECT_EQ(static_cast<int>(missing.size()), goals) << tag;
    ExpectLaidOut(missing, GameRun::Child(GameRun::Object("PopUp Out Of Moves"), "Window"),
                  {"Title", "Text", "Button Five Moves", "Button Three Moves", "Button Give Up"},
                  tag + " out of moves");
    Shoot(run.value(), "out-of-moves-" + std::to_string(goals));

    // Giving up leads on to the retry pop-up, which is awaited and then given time to settle
    // before it is measured.
    Tap(Below("PopUp Out Of Moves", "Button Give Up"));
    ASSERT_TRUE(RunUntil([] { return GameRun::IsShown("PopUp Retry"); }, 3.0)) << tag;
    run->RunSeconds(0.6);
    const auto retry = Entries("PopUp Retry", "Window/Goals/Goals Row");
    EXPECT_EQ(static_cast<int>(retry.size()), goals) << tag;
    ExpectLaidOut(retry, GameRun::Child(GameRun::Object("PopUp Retry"), "Window"),
                  {"Title", "Header", "Win Streak", "Booster Line", "Booster Cross", "Booster Mine",
                   "Button Play", "Button Close"},
                  tag + " retry");
    Shoot(run.value(), "retry-" + std::to_string(goals));
}

// Range leaves out its end, so this runs 1 to 5, matching the five ids in LevelWithGoals; a higher
// end needs more ids there. The names come out as "1Goals" to "5Goals".
INSTANTIATE_TEST_SUITE_P(OneToFive, GoalLayout, testing::Range(1, 6),
                         [](const testing::TestParamInfo<int>& param) {
                             return std::to_string(param.param) + "Goals";
                         });

}  // namespace
