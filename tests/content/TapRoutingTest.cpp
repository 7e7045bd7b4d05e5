#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MainMenuFixture.h"
#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/GameObject.h"
#include "play/GameStep.h"
#include "play/TouchSystemPlayableObject.h"
#include "ui/hud/MenuGame.h"
#include "ui/store/StoreOffline.h"

namespace {

using contenttest::GameRun;
using Touch = TouchSystemPlayableObject;
using State = Touch::TouchState;

// A returning player who has opened a level from the map with real taps and waited until the field takes
// taps.
struct TapRouting : contenttest::MainMenuFixture {
    static constexpr int Level = 5;

    void PlayFromTheMap() {
        Tap("Bar Map");
        run->RunSeconds(0.6);
        ASSERT_TRUE(GameRun::IsShown("PopUp Play"));
        Tap(Below("PopUp Play", "Button Play"));
        ASSERT_TRUE(RunUntil([] { return FieldTakesTaps(); }, 8.0))
            << Touch::StateName(Touch::TouchStateCurrent());
    }

    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (double waited = 0.0; waited < seconds; waited += 0.1) {
            if (condition()) return true;
            run->RunSeconds(0.1);
        }
        return condition();
    }

    static bool FieldTakesTaps() {
        return GameRun::IsShown("Panel Gameplay") && Touch::TouchStateCurrent() == State::TappingOn &&
               !GameRun::IsShown("PopUp Level Goals");
    }

    static std::vector<engine::GameObject*> Balls() { return GameRun::FieldBalls(); }

    // Taps balls until one tap spends a move; false when none did.
    bool SpendAMoveOnTheField() {
        const int moves = AccessorPlayerData::MovesRemain();
        for (engine::GameObject* ball : Balls()) {
            TapOnField(*ball);
            if (AccessorPlayerData::MovesRemain() < moves) return true;
        }
        return false;
    }

    static MenuGame& Menu() { return *GameRun::Object("Menu Game").GetComponent<MenuGame>(); }
};

TEST_F(TapRouting, APowerUpButtonOverThePileOpensItsPurchaseAndPopsNothingBehindIt) {
    Begin(Level);
    PlayFromTheMap();
    ASSERT_EQ(AccessorPlayerData::Fan(), 0);
    const int moves = AccessorPlayerData::MovesRemain();
    const size_t balls = Balls().size();
    // Every press the field hears advances the step, also one that hits nothing.
    const int step = GameStep::Step();

    Tap("Button Fan");
    EXPECT_EQ(GameStep::Step(), step) << "the field heard the press";
    run->RunSeconds(0.5);
    EXPECT_TRUE(GameRun::IsShown("PopUp Buy Power-Ups Fan"));
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), moves);
    EXPECT_EQ(Balls().size(), balls);
}

// Quick repeated taps on a buy button, 50 ms apart, while its pop-up hides: one purchase.
TEST_F(TapRouting, EveryBuyButtonTappedTwiceOrThriceInQuickSuccessionBuysOnce) {
    struct PowerUp {
        const char* button;
        const char* popUp;
        int price;
        int (*stock)();
    };
    const PowerUp powerUps[] = {
        {"Button Pistol", "PopUp Buy Power-Ups Pistole", StoreOffline::PricePowerUpsPistole,
         &AccessorPlayerData::Pistol},
        {"Button Rockets", "PopUp Buy Power-Ups Rockets", StoreOffline::PricePowerUpsRockets,
         &AccessorPlayerData::Rocket},
        {"Button Fan", "PopUp Buy Power-Ups Fan", StoreOffline::PricePowerUpsFan, &AccessorPlayerData::Fan},
    };
    for (int taps : {2, 3}) {
        SCOPED_TRACE(std::to_string(taps) + " taps");
        Begin(Level);
        PlayFromTheMap();
        EventsHolderPlayerData::ChangeCoinAmount(2000);
        for (const PowerUp& powerUp : powerUps) {
            SCOPED_TRACE(powerUp.button);
            ASSERT_EQ(powerUp.stock(), 0);
            const int coins = AccessorPlayerData::Coins();
            Tap(powerUp.button);
            run->RunSeconds(0.6);
            ASSERT_TRUE(GameRun::IsShown(powerUp.popUp));
            const engine::Vector2 buy = Middle(Below(powerUp.popUp, "Button Buy"));
            for (int tap = 0; tap < taps; ++tap) TapAt(buy, 3);
            run->RunSeconds(1.0);
            EXPECT_EQ(powerUp.stock(), StoreOffline::AmountPowerUps);
            EXPECT_EQ(AccessorPlayerData::Coins(), coins - powerUp.price);
            EXPECT_FALSE(GameRun::IsShown(powerUp.popUp));
            ASSERT_TRUE(RunUntil([] { return FieldTakesTaps(); }, 3.0));
        }

        // The offer of five moves when the moves have run out.
        const int fullMoves = AccessorPlayerData::MovesRemain();
        EventsHolderPlayerData::ChangeMovesAmount(1 - fullMoves);
        ASSERT_TRUE(SpendAMoveOnTheField());
        ASSERT_TRUE(RunUntil([] { return GameRun::IsShown("PopUp Out Of Moves"); }, 6.0));
        run->RunSeconds(0.6);
        const int coins = AccessorPlayerData::Coins();
        const engine::Vector2 fiveMoves = Middle(Below("PopUp Out Of Moves", "Button Five Moves"));
        for (int tap = 0; tap < taps; ++tap) TapAt(fiveMoves, 3);
        run->RunSeconds(1.5);
        EXPECT_EQ(AccessorPlayerData::MovesRemain(), StoreOffline::AmountMovesForCoins);
        EXPECT_EQ(AccessorPlayerData::Coins(), coins - StoreOffline::PriceMovesForCoins);
        EXPECT_FALSE(GameRun::IsShown("PopUp Out Of Moves"));
        EXPECT_TRUE(RunUntil([] { return FieldTakesTaps(); }, 3.0));
    }
}

// With the menu open, the dimmer takes every tap outside the menu window and closes the menu: also where the
// invisible power-up helper lies and where the power-up bar is.
TEST_F(TapRouting, ATapOnTheMenuDimmerClosesTheMenuWhateverIsBehindIt) {
    Begin(Level);
    PlayFromTheMap();
    const auto height = static_cast<float>(engine::Screen::Height());
    const float middleX = static_cast<float>(engine::Screen::Width()) / 2.0f;
    struct Case {
        const char* what;
        std::function<engine::Vector2()> point;
    };
    const std::vector<Case> cases = {
        {"the helper's place", [&] { return Middle(GameRun::Object("Panel Power-Ups Helper")); }},
        {"the top of the helper's place",
         [&] {
             return engine::Vector2{middleX, height - 270.0f};
         }},
        {"the power-up bar", [&] { return Middle(GameRun::Object("Button Pistol")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tap("Button Settings");
        run->RunSeconds(0.5);
        ASSERT_TRUE(Menu().MenuOpened());
        TapAt(c.point());
        run->RunSeconds(0.6);
        EXPECT_FALSE(Menu().MenuOpened());
        EXPECT_FALSE(GameRun::IsShown("PopUp Buy Power-Ups Pistole"));
        ASSERT_TRUE(RunUntil([] { return FieldTakesTaps(); }, 2.0));
    }
}

TEST_F(TapRouting, TapsDuringTheFadeReachNothingAndTheLevelIsBuiltOnce) {
    Begin(Level);
    Tap("Bar Map");
    run->RunSeconds(0.6);
    const engine::Vector2 play = Middle(Below("PopUp Play", "Button Play"));
    const engine::Vector2 map = Middle(GameRun::Object("Bar Map"));
    const int lives = AccessorPlayerData::PlayerLifes();

    TapAt(play);
    TapAt(map, 6);
    TapAt(play, 6);
    TapAt(map, 6);
    TapAt(play, 6);
    run->RunSeconds(0.6);
    EXPECT_FALSE(GameRun::IsShown("PopUp Play"));
    EXPECT_EQ(AccessorPlayerData::PlayerLifes(), lives - 1);
}

// From the Play tap on, through the fade, the level goals and the camera's opening flight over the stages,
// taps on the balls and the middle of the screen spend no move; then the field takes taps.
TEST_F(TapRouting, TapsThroughTheFadeAndTheOpeningFlightSpendNoMoveAndThenTheFieldTakesThem) {
    Begin(Level);
    Tap("Bar Map");
    run->RunSeconds(0.6);
    Tap(Below("PopUp Play", "Button Play"));
    const engine::Vector2 middle{static_cast<float>(engine::Screen::Width()) / 2.0f,
                                 static_cast<float>(engine::Screen::Height()) / 2.0f};
    int taps = 0;
    for (double waited = 0.0; !FieldTakesTaps() && waited < 8.0; waited += 0.15, ++taps) {
        const std::vector<engine::GameObject*> balls = Balls();
        if (taps % 2 == 0 && !balls.empty() && engine::Camera::Main() != nullptr)
            TapOnField(*balls[static_cast<size_t>(taps) % balls.size()]);
        else
            TapAt(middle);
        run->RunSeconds(0.1);
    }
    ASSERT_TRUE(FieldTakesTaps()) << Touch::StateName(Touch::TouchStateCurrent());
    EXPECT_GT(taps, 10) << "the level was ready too soon to tap through its opening";
    EXPECT_EQ(AccessorPlayerData::MovesRemain(),
              GameRun::ShippedLevel(Level)["gameLevel"]["movesToComplete"].get<int>());
    EXPECT_TRUE(SpendAMoveOnTheField());
}

// The menu opened and closed with one move left gives the field back; out of moves, the menu button tapped
// in the wait before the pop-up (taps still on) leaves the menu shut; giving up and playing again restarts
// the level, the old level takes no taps while the fader covers it, and the new one takes taps.
TEST_F(TapRouting, AfterGivingUpAtNoMovesTheRetriedLevelTakesTaps) {
    Begin(Level);
    PlayFromTheMap();
    const int fullMoves = AccessorPlayerData::MovesRemain();
    EventsHolderPlayerData::ChangeMovesAmount(1 - fullMoves);
    Tap("Button Settings");
    run->RunSeconds(0.5);
    ASSERT_TRUE(GameRun::IsShown("Menu Window"));
    TapAt(Middle(GameRun::Object("Panel Power-Ups Helper")));
    ASSERT_TRUE(RunUntil([] { return FieldTakesTaps(); }, 2.0)) << "the closed menu kept the field's taps";

    ASSERT_TRUE(SpendAMoveOnTheField());
    ASSERT_EQ(AccessorPlayerData::MovesRemain(), 0);
    // Only while taps are on does the menu button's press depend on the moves.
    ASSERT_TRUE(RunUntil([] { return Touch::TouchStateCurrent() == State::TappingOn; }, 3.0));
    ASSERT_FALSE(GameRun::IsShown("PopUp Out Of Moves"));
    Tap("Button Settings");
    run->RunSeconds(0.3);
    EXPECT_FALSE(GameRun::IsShown("Menu Window")) << "the menu opened with no moves left";
    EXPECT_FALSE(Menu().MenuOpened());

    ASSERT_TRUE(RunUntil([] { return GameRun::IsShown("PopUp Out Of Moves"); }, 6.0));
    run->RunSeconds(0.6);
    Tap(Below("PopUp Out Of Moves", "Button Give Up"));
    ASSERT_TRUE(RunUntil([] { return GameRun::IsShown("PopUp Retry"); }, 3.0));
    run->RunSeconds(0.6);
    Tap(Below("PopUp Retry", "Button Play"));
    // Under the fader, taps on the field do nothing.
    for (int i = 0; i < 4; ++i) {
        std::vector<engine::GameObject*> balls = Balls();
        if (!balls.empty()) TapOnField(*balls[static_cast<size_t>(i) % balls.size()]);
        run->RunSeconds(0.1);
    }
    ASSERT_TRUE(RunUntil([] { return FieldTakesTaps(); }, 8.0))
        << Touch::StateName(Touch::TouchStateCurrent());
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), fullMoves);
    EXPECT_EQ(Touch::CounterStatesTappingOff(), 0);
    EXPECT_TRUE(SpendAMoveOnTheField());
}

}  // namespace
