/*
 * Plays the buy pop-ups and the out-of-moves pop-ups as a player would and checks which pop-ups
 * are open, what the player owns and whether the level has ended. Most tests set coins or a win
 * streak first, open a pop-up by raising its event, tap a control by name and then read the player
 * data. The fixture's two recorders listen from before the first step, so they also prove that the
 * store was not opened or the level not finished.
 */
#include <gtest/gtest.h>

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "ui/popups/FlowPopUpsFixture.h"
#include "ui/store/StoreOffline.h"

namespace {

using P = EventsHolderPopUpLayouts;
using uitest::FlowPopUps;

struct ShopPopUps : FlowPopUps {
    // Counts requests to open the store, which is how a pop-up answers a purchase that failed for
    // lack of coins.
    apptest::EventRecorder<> store{EventsHolderAdditionalLayouts::OnOpenLayoutStore};
    apptest::EventRecorder<bool> finished{EventsHolderCommon::OnLevelFinished};
};

TEST_F(ShopPopUps, BoosterBoughtFromThePlayPopUpLeadsBackToIt) {
    // Exactly the price, the smallest amount with which the purchase succeeds.
    SetCoins(StoreOffline::PriceBoostersLine);
    Open(P::OnOpenLayoutPlay);
    P::WantBuyBoostersLine();  // a toggle without stock
    RunAnimations();
    ASSERT_TRUE(IsOpen(buyLine));
    EXPECT_FALSE(IsOpen(play));
    EXPECT_TRUE(PopUpBackgroundShown());
    TapControl(buyLine, "Button Buy");
    EXPECT_EQ(AccessorPlayerData::BoosterRow(), StoreOffline::AmountBoosters);
    EXPECT_TRUE(AccessorPlayerData::SelectBoosterRow());
    EXPECT_FALSE(IsOpen(buyLine));
    EXPECT_TRUE(IsOpen(play));
    EXPECT_TRUE(PopUpBackgroundShown());
    EXPECT_FALSE(TappingOn());
}

TEST_F(ShopPopUps, FailedPurchaseStacksThePopUpAndOpensTheStore) {
    // One coin short, the closest amount that must still fail; the checks below expect the coins
    // and the stock untouched.
    SetCoins(StoreOffline::PricePowerUpsFan - 1);
    Open(P::OnOpenLayoutBuyPowerUpsFan);
    TapControl(buyFan, "Button Buy");
    EXPECT_EQ(AccessorPlayerData::Coins(), StoreOffline::PricePowerUpsFan - 1);
    EXPECT_EQ(AccessorPlayerData::Fan(), 0);
    EXPECT_EQ(store.Count(), 1);
    EXPECT_FALSE(IsOpen(buyFan));
    EXPECT_FALSE(PopUpBackgroundShown());
}

TEST_F(ShopPopUps, OnlyTheOpenBuyPopUpHearsTheOutcome) {
    SetCoins(StoreOffline::PriceLives);
    // The coins suffice, so this purchase succeeds, but its outcome must not make a closed pop-up
    // react.
    StoreOffline::BuyLives();  // no buy pop-up open
    RunAnimations();
    EXPECT_EQ(store.Count(), 0);
    EXPECT_FALSE(IsOpen(buyLives));
    EXPECT_TRUE(TappingOn());
}

TEST_F(ShopPopUps, OutOfMovesWithoutAStreakSellsMovesAndTheLevelGoesOn) {
    SetCoins(StoreOffline::PriceMovesForCoins);
    // Read before the purchase, because the checks compare against this number and not a fixed
    // total.
    const int moves = AccessorPlayerData::MovesRemain();
    Open(EventsHolderCommon::OnOutOfMoves);
    ASSERT_TRUE(IsOpen(outOfMoves));
    EXPECT_FALSE(IsOpen(outOfMovesStreak));
    TapAt({20.0f, 20.0f});  // the background does nothing
    RunAnimations();
    EXPECT_TRUE(IsOpen(outOfMoves));
    TapControl(outOfMoves, "Button Five Moves");
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), moves + StoreOffline::AmountMovesForCoins);
    EXPECT_EQ(AccessorPlayerData::Coins(), 0);
    EXPECT_FALSE(IsOpen(outOfMoves));
    EXPECT_EQ(finished.Count(), 0);
    EXPECT_TRUE(TappingOn());
}

TEST_F(ShopPopUps, FiveMovesWithTooFewCoinsAreGivenAnywayAndTheCoinsDropToZero) {
    // Has to stay below PriceMovesForCoins, or the test no longer covers the shortfall.
    SetCoins(40);
    const int moves = AccessorPlayerData::MovesRemain();
    Open(EventsHolderCommon::OnOutOfMoves);
    TapControl(outOfMoves, "Button Five Moves");
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), moves + StoreOffline::AmountMovesForCoins);
    EXPECT_EQ(AccessorPlayerData::Coins(), 0);
    EXPECT_EQ(store.Count(), 0);
    EXPECT_EQ(finished.Count(), 0);
    RunAnimations();
    EXPECT_FALSE(IsOpen(outOfMoves));
}

// WithParamInterface adds only the parameter, since ShopPopUps already brings the test base class.
struct OutOfMovesGivingUp : ShopPopUps, testing::WithParamInterface<const char*> {};

TEST_P(OutOfMovesGivingUp, FinishesTheLevelAsLostAndOpensTheRetryPopUp) {
    Open(EventsHolderCommon::OnOutOfMoves);
    Tap(Control(outOfMoves, GetParam()));
    ASSERT_EQ(finished.Count(), 1);
    // The recorded flag is false for a lost level. It is raised by the tap itself, while the retry
    // pop-up waits for the animations, hence the checks on both sides of RunAnimations.
    EXPECT_FALSE(std::get<0>(finished.calls[0]));
    EXPECT_FALSE(IsOpen(retry));
    RunAnimations();
    EXPECT_FALSE(IsOpen(outOfMoves));
    EXPECT_TRUE(IsOpen(retry));
    EXPECT_TRUE(PopUpBackgroundShown());
}

INSTANTIATE_TEST_SUITE_P(CloseAndGiveUp, OutOfMovesGivingUp,
                         testing::Values("Button Close", "Button Give Up"));

TEST_F(ShopPopUps, WithAStreakTheStreakVariantOpensAndEndsTheLevelOnlyWhenItsBarHasFinished) {
    // Must come before OnOutOfMoves, because the streak decides which of the two variants opens.
    EventsHolderPlayerData::ChangeWinStreakCount(2);
    apptest::EventRecorder<> loseStreak{EventsHolderCommon::OnLoseWinStreak};
    Open(EventsHolderCommon::OnOutOfMoves);
    ASSERT_TRUE(IsOpen(outOfMovesStreak));
    EXPECT_FALSE(IsOpen(outOfMoves));
    // Two different buttons are tapped in a row: the first starts the bar, and the second must not
    // start it again.
    Tap(Control(outOfMovesStreak, "Button Close"));
    Tap(Control(outOfMovesStreak, "Button Lose Streak"));
    EXPECT_EQ(loseStreak.Count(), 1);  // the bar shrinks once
    EXPECT_TRUE(IsOpen(outOfMovesStreak));
    EXPECT_EQ(finished.Count(), 0);  // while the bar shrinks
    // Long enough for the bar to run out, which is what ends the level here.
    run.harness.RunSeconds(2.0);
    ASSERT_EQ(finished.Count(), 1);
    EXPECT_FALSE(std::get<0>(finished.calls[0]));
    RunAnimations();
    EXPECT_FALSE(IsOpen(outOfMovesStreak));
    EXPECT_TRUE(IsOpen(retry));
}

TEST_F(ShopPopUps, BarEndIsIgnoredWhileTheStreakVariantIsClosed) {
    // Raises the end of the bar by hand with no pop-up open; a listener that ignored its own state
    // would finish the level.
    P::EndWinStreakIndicator();
    RunAnimations();
    EXPECT_EQ(finished.Count(), 0);
    EXPECT_FALSE(IsOpen(retry));
}

}  // namespace
