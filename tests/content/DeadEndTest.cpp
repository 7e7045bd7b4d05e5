#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "GreedyPlayer.h"
#include "HeardEvents.h"
#include "MainMenuFixture.h"
#include "app/player/AccessorPlayerData.h"
#include "app/startup/DirectLevelLaunch.h"
#include "core/events/EventsHolderCommon.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Screen.h"
#include "program/ScreenTaps.h"
#include "support/TempDir.h"

namespace {

using contenttest::GameRun;

constexpr int Level = 5;

// Taps the middle of the element of that name below the named pop-up, as a person does.
void TapIn(const std::string& popUp, const std::string& element) {
    engine::InputSystem::Require().ScriptTap(
        ScreenTaps::MiddleOf(GameRun::Child(GameRun::Object(popUp), element)));
}

// Taps an offer that the coins do not cover: the store opens, and its way back ends at the offer again.
void TapRefusedOffer(GameRun& run, const std::string& popUp, const std::string& offer) {
    TapIn(popUp, offer);
    run.RunSeconds(1.5);
    ASSERT_TRUE(GameRun::IsShown("Layout Store")) << offer;
    TapIn("Layout Store", "Button Back");
    run.RunSeconds(1.5);
}

// Level 5 with the goals and moves of the test, for a returning player with that many coins (none unless
// told), played by screen taps.
class PlayedLevelEnd : public testing::Test {
protected:
    void Begin(const engine::JsonDocument& goals, int moves, int coins = 0) {
        engine::JsonDocument level = GameRun::ShippedLevel(Level);
        level["gameLevel"]["goal"] = goals;
        level["gameLevel"]["movesToComplete"] = moves;
        engine::RuntimeOptions options = support::HeadlessHarness::DefaultOptions();
        options.resourcesDir = GameRun::ShippedDataWithLevel(resources.Path(), Level, level);
        EvilPlayerProgressContainer progress = contenttest::ReturningPlayer(Level);
        progress.Coins = coins;
        run.emplace(progress, options);
        heard.Listen(EventsHolderCommon::OnLevelFinished, "LevelFinished");
        DirectLevelLaunch::Request(Level);
        run->Start();
        run->RunSeconds(5.0);
    }

    // Plays one move and waits for the level end's own timing.
    void PlayOneMove() {
        const auto tap = contenttest::GreedyPlayer::NextTap();
        ASSERT_TRUE(tap);
        engine::InputSystem::Require().ScriptTap(*tap);
        run->RunSeconds(6.0);
    }

    support::TempDir resources;
    std::optional<GameRun> run;
    contenttest::HeardEvents heard;
};

TEST_F(PlayedLevelEnd, TheWinPopUpsCloseButtonLeadsOnAsItsBackgroundDoes) {
    Begin({{{"objectToCollectID", "red"}, {"amountToCollect", 1}}}, 30);
    contenttest::GreedyPlayer player(run->harness);
    ASSERT_TRUE(player.PlayUntilGoalsOrNoMoves(30.0));
    run->RunSeconds(3.0);
    // The win layer holds the field until the player taps anywhere.
    engine::InputSystem::Require().ScriptTap({static_cast<float>(engine::Screen::Width()) / 2.0f,
                                              static_cast<float>(engine::Screen::Height()) / 2.0f});
    run->RunSeconds(2.0);
    ASSERT_TRUE(GameRun::IsShown("PopUp Win"));
    ASSERT_FALSE(GameRun::IsShown("Questionnaire"));
    TapIn("PopUp Win", "Button Close");
    run->RunSeconds(2.0);
    EXPECT_FALSE(GameRun::IsShown("PopUp Win"));
    EXPECT_TRUE(GameRun::IsShown("Questionnaire"));
}

// Taps on the balls while the win is presented spend no move and finish the level no second time; the win
// pop-up follows and the next level opens.
TEST_F(PlayedLevelEnd, TapsDuringTheWinPresentationSpendNothingAndTheWinCountsOnce) {
    Begin({{{"objectToCollectID", "red"}, {"amountToCollect", 1}}}, 30);
    contenttest::GreedyPlayer player(run->harness);
    ASSERT_TRUE(player.PlayUntilGoalsOrNoMoves(30.0));
    const int moves = AccessorPlayerData::MovesRemain();
    for (int tap = 0; tap < 30 && !GameRun::IsShown("PopUp Win"); ++tap) {
        const std::vector<engine::GameObject*> balls = GameRun::FieldBalls();
        if (!balls.empty()) {
            const engine::Vector3 world =
                balls[static_cast<size_t>(tap) % balls.size()]->GetTransform().Position();
            if (const auto pixel = ScreenTaps::PixelOfWorldPoint({world.x, world.y}))
                engine::InputSystem::Require().ScriptTap(*pixel);
        }
        run->RunSeconds(0.15);
    }
    run->RunSeconds(2.0);
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), moves);
    EXPECT_EQ(heard.names, std::vector<std::string>{"LevelFinished 1"});
    EXPECT_TRUE(GameRun::IsShown("PopUp Win"));
    EXPECT_EQ(AccessorPlayerData::MaxAvailableLevel(), Level + 1);
}

TEST_F(PlayedLevelEnd, OutOfMovesWithoutCoinsTheThreeMovesAreRefusedAndGivingUpEndsTheLevel) {
    Begin({{{"objectToCollectID", "red"}, {"amountToCollect", 99}}}, 1);
    PlayOneMove();
    ASSERT_TRUE(GameRun::IsShown("PopUp Out Of Moves"));
    TapRefusedOffer(*run, "PopUp Out Of Moves", "Button Three Moves");
    EXPECT_TRUE(GameRun::IsShown("PopUp Out Of Moves"));
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), 0);
    EXPECT_EQ(heard.names, std::vector<std::string>{});
    TapIn("PopUp Out Of Moves", "Button Give Up");
    run->RunSeconds(2.0);
    EXPECT_EQ(heard.names, std::vector<std::string>{"LevelFinished 0"});
    EXPECT_TRUE(GameRun::IsShown("PopUp Retry"));
}

// The five moves are the offer that always rescues the level: short of the price, the coins drop to 0.
TEST_F(PlayedLevelEnd, OutOfMovesTheFiveMovesAreGivenEvenShortOfCoinsAndTheLevelGoesOn) {
    Begin({{{"objectToCollectID", "red"}, {"amountToCollect", 99}}}, 1, 40);
    PlayOneMove();
    ASSERT_TRUE(GameRun::IsShown("PopUp Out Of Moves"));
    TapIn("PopUp Out Of Moves", "Button Five Moves");
    run->RunSeconds(1.5);
    EXPECT_FALSE(GameRun::IsShown("PopUp Out Of Moves"));
    EXPECT_FALSE(GameRun::IsShown("Layout Store"));
    EXPECT_EQ(AccessorPlayerData::Coins(), 0);
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), 5);
    PlayOneMove();
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), 4);
    EXPECT_FALSE(GameRun::IsShown("PopUp Out Of Moves"));
    EXPECT_EQ(heard.names, std::vector<std::string>{});
}

using PlayPopUp = contenttest::MainMenuFixture;

TEST_F(PlayPopUp, ABoosterRefusedForTooFewCoinsLeadsThroughTheStoreBackToThePlayPopUp) {
    EvilPlayerProgressContainer progress = contenttest::ReturningPlayer(7);
    progress.Coins = 0;
    Begin(progress);
    Tap("Bar Map");
    run->RunSeconds(1.0);
    ASSERT_TRUE(GameRun::IsShown("PopUp Play"));
    TapIn("PopUp Play", "Booster Line");
    run->RunSeconds(1.5);
    ASSERT_TRUE(GameRun::IsShown("PopUp Buy Boosters Line"));
    TapRefusedOffer(*run, "PopUp Buy Boosters Line", "Button Buy");
    // Closing the offer leads back to the play pop-up.
    ASSERT_TRUE(GameRun::IsShown("PopUp Buy Boosters Line"));
    TapIn("PopUp Buy Boosters Line", "Button Close");
    run->RunSeconds(1.5);
    EXPECT_FALSE(GameRun::IsShown("PopUp Buy Boosters Line"));
    EXPECT_TRUE(GameRun::IsShown("PopUp Play"));
    EXPECT_EQ(AccessorPlayerData::BoosterRow(), 0);
}

}  // namespace
