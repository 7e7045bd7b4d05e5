#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "GreedyPlayer.h"
#include "HeardEvents.h"
#include "MainMenuFixture.h"
#include "app/holders/LoadRandomSprites.h"
#include "app/player/AccessorPlayerData.h"
#include "app/startup/DirectLevelLaunch.h"
#include "core/events/EventsHolderCommon.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Image.h"
#include "support/ScreenTaps.h"
#include "support/TempDir.h"

namespace {

using contenttest::GameRun;

constexpr int Level = 5;

// Taps the middle of the element of that name below the named pop-up, as a person does.
void TapIn(const std::string& popUp, const std::string& element) {
    engine::InputSystem::Require().ScriptTap(
        support::ScreenMiddle(GameRun::Child(GameRun::Object(popUp), element)));
}

// Level 5 with the goals and moves of the test, for a returning player with no coins, played by screen taps.
class PlayedLevelEnd : public testing::Test {
protected:
    void Begin(const engine::JsonDocument& goals, int moves) {
        engine::JsonDocument level = GameRun::ShippedLevel(Level);
        level["gameLevel"]["goal"] = goals;
        level["gameLevel"]["movesToComplete"] = moves;
        engine::RuntimeOptions options = support::HeadlessHarness::DefaultOptions();
        options.resourcesDir = GameRun::ShippedDataWithLevel(resources.Path(), Level, level);
        EvilPlayerProgressContainer progress = contenttest::ReturningPlayer(Level);
        progress.Coins = 0;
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
    // The reef friend in the corner is one of its pictures, never the spare.
    const engine::GameObject& reefFriend = GameRun::Object("Reef Friend");
    const auto& pictures = reefFriend.GetComponent<LoadRandomSprites>()->_spritesArray;
    const auto shown = reefFriend.GetComponent<engine::Image>()->GetSprite();
    EXPECT_NE(std::find(pictures.begin(), pictures.end() - 1, shown), pictures.end() - 1);
    TapIn("PopUp Win", "Button Close");
    run->RunSeconds(2.0);
    EXPECT_FALSE(GameRun::IsShown("PopUp Win"));
    EXPECT_TRUE(GameRun::IsShown("Questionnaire"));
}

TEST_F(PlayedLevelEnd, OutOfMovesWithoutCoinsARefusedOfferKeepsThePopUpAndGivingUpEndsTheLevel) {
    Begin({{{"objectToCollectID", "red"}, {"amountToCollect", 99}}}, 1);
    PlayOneMove();
    ASSERT_TRUE(GameRun::IsShown("PopUp Out Of Moves"));
    for (const char* offer : {"Button Five Moves", "Button Three Moves"}) {
        TapIn("PopUp Out Of Moves", offer);
        run->RunSeconds(1.5);
        // A refusal leads to the store; its way back ends at the offer again.
        if (GameRun::IsShown("Layout Store")) {
            TapIn("Layout Store", "Button Back");
            run->RunSeconds(1.5);
        }
        EXPECT_TRUE(GameRun::IsShown("PopUp Out Of Moves")) << offer;
        EXPECT_EQ(AccessorPlayerData::MovesRemain(), 0) << offer;
    }
    EXPECT_EQ(heard.names, std::vector<std::string>{});
    TapIn("PopUp Out Of Moves", "Button Give Up");
    run->RunSeconds(2.0);
    EXPECT_EQ(heard.names, std::vector<std::string>{"LevelFinished 0"});
    EXPECT_TRUE(GameRun::IsShown("PopUp Retry"));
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
    TapIn("PopUp Buy Boosters Line", "Button Buy");
    run->RunSeconds(1.5);
    // A refusal leads to the store; its way back ends at the offer, and closing that at the play pop-up.
    ASSERT_TRUE(GameRun::IsShown("Layout Store"));
    TapIn("Layout Store", "Button Back");
    run->RunSeconds(1.5);
    ASSERT_TRUE(GameRun::IsShown("PopUp Buy Boosters Line"));
    TapIn("PopUp Buy Boosters Line", "Button Close");
    run->RunSeconds(1.5);
    EXPECT_FALSE(GameRun::IsShown("PopUp Buy Boosters Line"));
    EXPECT_TRUE(GameRun::IsShown("PopUp Play"));
    EXPECT_EQ(AccessorPlayerData::BoosterRow(), 0);
}

}  // namespace
