/*
 * Checks the purchases directly, without pop-ups, against a run that has only a player.
 * Purchases() supplies one row per purchase, and two parameterised tests run over the rows: one
 * with exactly the price, one with a coin less. Each reads the row's value before and after the
 * call and compares the difference with the amount bought. The five moves are left out of the
 * second test because they are sold even when coins are short, so they get a test of their own.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ProgressRun.h"
#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderLivesManager.h"
#include "core/events/EventsHolderPlayerData.h"
#include "ui/store/StoreOffline.h"

namespace {

using D = EventsHolderPlayerData;
using S = StoreOffline;

// One purchase: what it costs, and the player-data value (or count of raised events) it changes.
struct PurchaseCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    std::string name;
    // A plain function pointer and not a std::function, because Purchases() compares it by
    // address.
    void (*purchase)();
    int price;
    int bought;
    std::function<int()> value;
    // Empty for purchases that select nothing. The tests check it before the call, since calling
    // an empty std::function throws.
    std::function<bool()> selected;
};

struct StoreOfflinePurchases : testing::TestWithParam<PurchaseCase> {
    // Declared before the recorders, so it is built first and destroyed last.
    apptest::ProgressRun run;
    apptest::EventRecorder<bool> outcome{S::OnPurchase};
    apptest::EventRecorder<int> coinChanges{D::OnCoinAmountChanged};

    // The player has to exist before SetCoins, which reads the current coins.
    StoreOfflinePurchases() { run.ConstructPlayer(); }

    // The event takes a difference, not a total: with 30 coins held and 50 wanted, it sends 20.
    static void SetCoins(int coins) { D::ChangeCoinAmount(coins - AccessorPlayerData::Coins()); }
};

// The lives purchase changes no player-data value by itself: count its refill requests.
int livesBought = 0;

TEST_P(StoreOfflinePurchases, EnoughCoinsTakeThePriceGiveWhatWasBoughtAndReportSuccess) {
    const PurchaseCase& c = GetParam();
    // Shared by all cases in the process, so a count left by an earlier case has to be cleared
    // before value() is read.
    livesBought = 0;
    apptest::EventRecorder<> lives{EventsHolderLivesManager::OnBuyAllLives};
    SetCoins(c.price);  // exactly the price
    const int before = c.value();
    // SetCoins may have raised this event as well; only the change made by the purchase should be
    // counted.
    coinChanges.calls.clear();
    c.purchase();
    // Copied before value() is read again, because the lives row reads this variable and not the
    // recorder.
    livesBought = lives.Count();
    EXPECT_EQ(AccessorPlayerData::Coins(), 0);
    ASSERT_EQ(coinChanges.Count(), 1);
    // The event carries the change and not the new total, so a purchase shows as a negative price.
    EXPECT_EQ(std::get<0>(coinChanges.calls[0]), -c.price);
    EXPECT_EQ(c.value() - before, c.bought);
    if (c.selected) {
        EXPECT_TRUE(c.selected());
    }
    ASSERT_EQ(outcome.Count(), 1);
    EXPECT_TRUE(std::get<0>(outcome.calls[0]));
}

// Every purchase but the five moves, which are sold whatever the coins.
using CheckedPurchases = StoreOfflinePurchases;

// CheckedPurchases is an alias of the same fixture. Its separate name makes it a separate suite,
// which can be given its own, shorter list of rows.
TEST_P(CheckedPurchases, TooFewCoinsChangeNothingAndReportFailure) {
    const PurchaseCase& c = GetParam();
    livesBought = 0;
    apptest::EventRecorder<> lives{EventsHolderLivesManager::OnBuyAllLives};
    SetCoins(c.price - 1);
    const int before = c.value();
    coinChanges.calls.clear();
    c.purchase();
    livesBought = lives.Count();
    EXPECT_EQ(AccessorPlayerData::Coins(), c.price - 1);
    // A failed purchase must not even raise a change of zero.
    EXPECT_EQ(coinChanges.Count(), 0);
    EXPECT_EQ(c.value(), before);
    if (c.selected) {
        EXPECT_FALSE(c.selected());
    }
    ASSERT_EQ(outcome.Count(), 1);
    EXPECT_FALSE(std::get<0>(outcome.calls[0]));
}

// Returns nine rows, or eight with checkedOnly. The accessors fit the value field directly, while
// the lives row needs a lambda over livesBought.
std::vector<PurchaseCase> Purchases(bool checkedOnly) {
    std::vector<PurchaseCase> purchases{
        PurchaseCase{"Lives", &S::BuyLives, S::PriceLives, 1, [] { return livesBought; }, nullptr},
        PurchaseCase{"BoostersLine", &S::BuyBoostersLine, S::PriceBoostersLine, S::AmountBoosters,
                     &AccessorPlayerData::BoosterRow, &AccessorPlayerData::SelectBoosterRow},
        PurchaseCase{"BoostersCross", &S::BuyBoostersCross, S::PriceBoostersCross, S::AmountBoosters,
                     &AccessorPlayerData::BoosterCross, &AccessorPlayerData::SelectBoosterCross},
        PurchaseCase{"BoostersMine", &S::BuyBoostersMine, S::PriceBoostersMine, S::AmountBoosters,
                     &AccessorPlayerData::BoosterMine, &AccessorPlayerData::SelectBoosterMine},
        PurchaseCase{"Pistol", &S::BuyPowerUpsPistole, S::PricePowerUpsPistole, S::AmountPowerUps,
                     &AccessorPlayerData::Pistol, nullptr},
        PurchaseCase{"Rockets", &S::BuyPowerUpsRockets, S::PricePowerUpsRockets, S::AmountPowerUps,
                     &AccessorPlayerData::Rocket, nullptr},
        PurchaseCase{"Fan", &S::BuyPowerUpsFan, S::PricePowerUpsFan, S::AmountPowerUps,
                     &AccessorPlayerData::Fan, nullptr},
        PurchaseCase{"FiveMoves", &S::BuyMovesForCoins, S::PriceMovesForCoins, S::AmountMovesForCoins,
                     &AccessorPlayerData::MovesRemain, nullptr},
        PurchaseCase{"ThreeMoves", &S::BuyMovesForAdvertising, S::PriceMovesForAdvertising,
                     S::AmountMovesForAdvertising, &AccessorPlayerData::MovesRemain, nullptr}};
    if (checkedOnly)
        std::erase_if(purchases, [](const PurchaseCase& c) { return c.purchase == &S::BuyMovesForCoins; });
    return purchases;
}

std::string CaseName(const testing::TestParamInfo<PurchaseCase>& param) {
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryPurchase, StoreOfflinePurchases, testing::ValuesIn(Purchases(false)), CaseName);
// The prefix may repeat because the suite names differ.
INSTANTIATE_TEST_SUITE_P(EveryPurchase, CheckedPurchases, testing::ValuesIn(Purchases(true)), CaseName);

TEST(StoreOffline, FiveMovesAreSoldEvenWhenTheCoinsFallShortAndTheCoinsStopAtZero) {
    apptest::ProgressRun run;
    run.ConstructPlayer();
    apptest::EventRecorder<bool> outcome{S::OnPurchase};
    // A plain TEST has no fixture, so the difference is worked out here: 40 minus what the player
    // holds.
    D::ChangeCoinAmount(40 - AccessorPlayerData::Coins());
    const int moves = AccessorPlayerData::MovesRemain();
    S::BuyMovesForCoins();
    EXPECT_EQ(AccessorPlayerData::Coins(), 0);
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), moves + S::AmountMovesForCoins);
    ASSERT_EQ(outcome.Count(), 1);
    EXPECT_TRUE(std::get<0>(outcome.calls[0]));
}

TEST(StoreOffline, FiveMovesRefreshTheMovesCounterAndThreeMovesCountItUp) {
    apptest::ProgressRun run;
    run.ConstructPlayer();
    // Enough for both purchases in a row, so neither result depends on a shortfall.
    D::ChangeCoinAmount(S::PriceMovesForCoins + S::PriceMovesForAdvertising - AccessorPlayerData::Coins());
    apptest::EventRecorder<> movesText{EventsHolderCommon::OnIncreaseMovesText};
    // The buffer holds the moves shown on screen. The five moves raise the text event and leave
    // this number alone; the three moves raise it directly without the event.
    const int shownBefore = run.buffer->MovesRemain();
    S::BuyMovesForCoins();
    EXPECT_EQ(movesText.Count(), 1);
    EXPECT_EQ(run.buffer->MovesRemain(), shownBefore);  // the counter refreshes on its own
    S::BuyMovesForAdvertising();
    EXPECT_EQ(movesText.Count(), 1);
    EXPECT_EQ(run.buffer->MovesRemain(), shownBefore + S::AmountMovesForAdvertising);
}

}  // namespace
