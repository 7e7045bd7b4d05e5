/*
 * Checks the main view's run of ten level dots, the chest that ends a run, the timed gift pack and
 * the panel with the level number. A test prepares a player's stored progress, starts the game
 * with it, lets some seconds pass and then looks up scene objects by name or reads
 * AccessorPlayerData. Coming back from a level is imitated by raising the scene switcher's events,
 * without playing one. The waits are part of what is tested: several tests look once shortly
 * before an update is due and once shortly after.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MainMenuFixture.h"
#include "app/clock/DeviceTimer.h"
#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILabel.h"
#include "ui/canvases/CanvasBlocker.h"
#include "ui/leveldots/DotLevelObject.h"
#include "ui/leveldots/GiftTimeIconsHolder.h"
#include "ui/leveldots/LayoutGift.h"
#include "ui/widgets/TextManager.h"

namespace {

using contenttest::GameRun;
using contenttest::MainMenuFixture;
using contenttest::ReturningPlayer;

// The scene counts its dots from one and the tests count from zero, so Dot(0) is the object "Dot
// 1".
DotLevelObject& Dot(int index) {
    return *GameRun::Object("Dot " + std::to_string(index + 1)).GetComponent<DotLevelObject>();
}

// Depth is left out: the pointer may lie in front of the dot or behind it and still count as
// standing on it.
float PointerDistanceTo(const std::string& objectName) {
    const engine::Vector3 pointer = GameRun::Object("Pointer").GetTransform().Position();
    const engine::Vector3 target = GameRun::Object(objectName).GetTransform().Position();
    return (engine::Vector2{pointer.x, pointer.y} - engine::Vector2{target.x, target.y}).Magnitude();
}

// Goes by the enabled flag of the blocker's canvas, not by whether the object is shown.
bool BlockerUp() {
    return GameRun::Object("Canvas Blocker").GetComponent<CanvasBlocker>()->GetCanvas()->Enabled();
}

// The 0.1 s lets frames run between leaving and coming back. No level is played here, so a test
// that needs a win or a new highest level has to raise it before the call.
void ReturnToTheMainView(GameRun& run) {
    SceneSwitcherEventHolder::InitializedSceneGame();
    run.RunSeconds(0.1);
    SceneSwitcherEventHolder::InitializedSceneMain();
}

// The win status is set apart from the level, so that a player can stand at level 11 with the last
// played level lost.
EvilPlayerProgressContainer Player(int level, bool lastWon) {
    EvilPlayerProgressContainer progress = ReturningPlayer(level);
    progress.lastPlayedLevelWinStatus = lastWon;
    return progress;
}

// The dots of a run of ten: the levels reached are active, the pointer stands on the highest available one.
struct DotsCase {
    // activeDots is the level's place within its run of ten: level 13 is the third of 11 to 20,
    // level 20 the tenth, and level 41 the first of a new run.
    int maxAvailableLevel;
    int activeDots;
};

class LevelDots : public MainMenuFixture, public testing::WithParamInterface<DotsCase> {};

TEST_P(LevelDots, ShowTheRunUpToTheHighestAvailableLevel) {
    Begin(GetParam().maxAvailableLevel);
    run->RunSeconds(0.4);  // the pointer's move
    const int active = GetParam().activeDots;
    // Active and locked have to split the ten dots at the same index, so a dot that is both or
    // neither fails one of the two checks.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Dot(i).IsActive(), i < active) << "dot " << i;
        EXPECT_EQ(Dot(i).IsLocked(), i >= active) << "dot " << i;
    }
    // The count of active dots is also the one-based number of the last active dot: for level 13
    // the pointer has to be within one unit of "Dot 3".
    EXPECT_LT(PointerDistanceTo("Dot " + std::to_string(active)), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelDots,
                         testing::Values(DotsCase{2, 2}, DotsCase{7, 7}, DotsCase{13, 3}, DotsCase{20, 10},
                                         DotsCase{30, 10}, DotsCase{41, 1}));

TEST(LevelDotsUpdate, WaitsBehindTheBlockerBrieflyTheFirstTimeAndLongerAfter) {
    GameRun run(ReturningPlayer(7));
    run.Start();  // about 0.07 s
    EXPECT_TRUE(BlockerUp());
    // Together with the start this makes about 0.19 s, just past the 0.15 s for which the first
    // update keeps the blocker up.
    run.RunSeconds(0.12);
    EXPECT_FALSE(BlockerUp());

    ReturnToTheMainView(run);
    const double later = AccessorGameSessionSettings::DotProgressionUpdaterAfterWin();
    // Looks 0.1 s before the configured delay and 0.1 s after it, so the test follows the setting
    // instead of a number of its own.
    run.RunSeconds(later - 0.1);
    EXPECT_TRUE(BlockerUp());
    run.RunSeconds(0.2);
    EXPECT_FALSE(BlockerUp());
}

// The chest at the end of a run of ten: due once the last level of the run has been won.
struct ChestCase {
    // This is the level after the last one won, so a finished run shows as 11 or 21, not as 10 or
    // 20.
    int maxAvailableLevel;
    bool lastWon;
    bool granted;
};

class LevelChest : public MainMenuFixture, public testing::WithParamInterface<ChestCase> {};

TEST_P(LevelChest, IsGrantedOnlyAfterTheRunsLastLevelWasWon) {
    const ChestCase c = GetParam();
    Begin(Player(c.maxAvailableLevel, c.lastWon));
    run->RunSeconds(1.5);  // the walk, the chest's opening and the gift layout's show clip
    // The list holds 0 with or without a grant; a grant adds the highest available level, so level
    // 11 gives {0, 11}.
    const std::vector<int> expected =
        c.granted ? std::vector<int>{0, c.maxAvailableLevel} : std::vector<int>{0};
    EXPECT_EQ(AccessorPlayerData::UnlockGiftLevels(), expected);
    EXPECT_EQ(GameRun::IsShown("Layout Gift"), c.granted);
    EXPECT_EQ(AccessorPlayerData::Coins(), 100 + (c.granted ? LayoutGift::RewardAmountCoins : 0));
    // The blocker has to be down in both outcomes, with the gift open and with no gift at all.
    EXPECT_FALSE(BlockerUp());
}

// Level 11 appears won and lost, to show that the level alone is not enough. Levels 10 and 12,
// both won, lie on either side of the end of the run and grant nothing.
INSTANTIATE_TEST_SUITE_P(Levels, LevelChest,
                         testing::Values(ChestCase{11, true, true}, ChestCase{21, true, true},
                                         ChestCase{11, false, false}, ChestCase{12, true, false},
                                         ChestCase{10, true, false}));

using LevelGift = MainMenuFixture;

TEST_F(LevelGift, OpensOnceShowsWhatItGrantedAndLeavesTheBarCompleted) {
    Begin(Player(11, true));
    run->RunSeconds(1.5);
    ASSERT_TRUE(GameRun::IsShown("Layout Gift"));
    // The sums leave open which booster and which power-up the gift holds; the test asks for one
    // from each pair. They are read before the chest is tapped, so the grant does not depend on
    // opening it.
    const int boosters = AccessorPlayerData::BoosterRow() + AccessorPlayerData::BoosterCross();
    const int powerUps = AccessorPlayerData::Pistol() + AccessorPlayerData::Fan();
    EXPECT_EQ(boosters, 1);
    EXPECT_EQ(powerUps, 1);

    Tap("Chest");
    run->RunSeconds(1.0);
    EXPECT_FALSE(GameRun::IsShown("Tap To Open"));
    EXPECT_TRUE(GameRun::IsShown("Shine"));
    // The first line reads x25, the other two x1, in keeping with the one booster and one power-up
    // counted above.
    for (int line = 0; line < 3; ++line) {
        const std::string name = "Gift Line " + std::to_string(line);
        const auto& amount = *GameRun::Object(name)
                                  .GetTransform()
                                  .Find("Amount")
                                  ->GetGameObject()
                                  .GetComponent<engine::UILabel>();
        EXPECT_EQ(amount.Text(), line == 0 ? "x25" : "x1") << name;
    }

    Tap("Button Collect");
    run->RunSeconds(0.5);
    EXPECT_FALSE(GameRun::IsShown("Layout Gift"));
    // The bar is looked at twice, 0.5 s after collecting and a second later, to catch both the
    // completed state and the change back to the normal one.
    EXPECT_TRUE(GameRun::IsShown("Win Mode"));
    EXPECT_FALSE(GameRun::IsShown("Normal Mode"));
    run->RunSeconds(1.0);
    EXPECT_FALSE(GameRun::IsShown("Win Mode"));
    EXPECT_TRUE(GameRun::IsShown("Normal Mode"));
    // Level 11 is the first of its run, so the first dot is active once the normal bar is back.
    EXPECT_TRUE(Dot(0).IsActive());

    // The same level number grants nothing a second time.
    ReturnToTheMainView(*run);
    // As long as the wait after which the gift was open the first time, so a gift that is not
    // shown here is not merely late.
    run->RunSeconds(1.5);
    EXPECT_FALSE(GameRun::IsShown("Layout Gift"));
    EXPECT_EQ(AccessorPlayerData::UnlockGiftLevels(), (std::vector<int>{0, 11}));
    EXPECT_EQ(AccessorPlayerData::Coins(), 100 + LayoutGift::RewardAmountCoins);
}

TEST(GiftTimeDuration, ReadsInTheLargestWholeUnit) {
    // The unit is the largest one that fits at least once, with a decimal if needed: 5400 s is 1.5
    // hours, while 1800 s is less than an hour and reads as 30 minutes. Whole amounts carry no
    // decimal.
    const std::vector<std::pair<std::int64_t, std::string>> cases{{10800, "3h"}, {5400, "1.5h"}, {3600, "1h"},
                                                                  {1800, "30m"}, {90, "1.5m"},   {45, "45s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GiftTimeIconsHolder::DurationText(seconds), text) << seconds;
}

TEST(GiftTime, GrantsThePackAndShowsIt) {
    GameRun run(ReturningPlayer(4));  // the settings asset's GiftTimerLevel
    run.Start();
    run.RunSeconds(0.5);
    ASSERT_TRUE(GameRun::IsShown("PopUp Gift Time"));
    EXPECT_EQ(AccessorPlayerData::Pistol(), 3);
    EXPECT_EQ(AccessorPlayerData::Rocket(), 3);
    EXPECT_EQ(AccessorPlayerData::Fan(), 3);
    EXPECT_EQ(AccessorPlayerData::BoosterRow(), 3);
    EXPECT_EQ(AccessorPlayerData::BoosterCross(), 3);
    EXPECT_EQ(AccessorPlayerData::BoosterMine(), 3);
    // The timer holds the moment at which infinite lives end, so the current clock is taken off to
    // get what is left: 3 hours are 10800 s, with 2 s allowed for the time run since the grant.
    EXPECT_NEAR(static_cast<double>(AccessorPlayerData::InfinityLifeTimer() - DeviceTimer::CpuSeconds()),
                10800.0, 2.0);
    std::vector<std::string> texts;
    for (int i = 1; i <= 3; ++i)
        texts.push_back(GameRun::Object("Gift Icon " + std::to_string(i))
                            .GetComponent<GiftIcon>()
                            ->TextManager()
                            ->GetText());
    // The middle icon shows the infinite lives as a duration, the same 10800 s as above; the outer
    // ones show the count of three.
    EXPECT_EQ(texts, (std::vector<std::string>{"x3", "3h", "x3"}));
}

}  // namespace

namespace {

using contenttest::GameRun;
using contenttest::MainMenuFixture;

// Searches from "Panel Level" down, so that another object called "Level" elsewhere in the scene
// is not taken by mistake.
std::string LevelPanelText() {
    return GameRun::Object("Panel Level")
        .GetTransform()
        .Find("Level")
        ->GetGameObject()
        .GetComponent<engine::UILabel>()
        ->Text();
}

// The new level is stored before the win is announced, so that whoever handles the win can already
// read it. The event takes the new level itself, not the step.
void WinALevel() {
    EventsHolderPlayerData::ChangeMaxAvailableLevel(AccessorPlayerData::MaxAvailableLevel() + 1);
    EventsHolderCommon::LevelFinished(true);
}

using LevelPanel = MainMenuFixture;

TEST_F(LevelPanel, ShowsANewNumberTwoSecondsAfterAWinAndStaysRightWhenLeftEarlier) {
    Begin(7);
    EXPECT_EQ(LevelPanelText(), "Lvl 7");

    WinALevel();
    ReturnToTheMainView(*run);
    // The old number still has to stand at 1.5 s and the new one at 2.1 s, which places the change
    // at about two seconds.
    run->RunSeconds(1.5);
    EXPECT_EQ(LevelPanelText(), "Lvl 7");
    run->RunSeconds(0.6);
    EXPECT_EQ(LevelPanelText(), "Lvl 8");

    // Off to the next level before the number showed: it is written as the view goes.
    WinALevel();
    ReturnToTheMainView(*run);
    run->RunSeconds(0.5);
    // No frame runs between this event and the check, so the number has to be written while the
    // event is being handled.
    SceneSwitcherEventHolder::InitializedSceneGame();
    EXPECT_EQ(LevelPanelText(), "Lvl 9");
    EventsHolderCommon::LevelFinished(false);
    SceneSwitcherEventHolder::InitializedSceneMain();
    // Longer than the two seconds' delay, so an update left over from the earlier return would
    // have shown by now.
    run->RunSeconds(2.5);
    EXPECT_EQ(LevelPanelText(), "Lvl 9");
}

}  // namespace
