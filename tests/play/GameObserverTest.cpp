/*
 * Checks that the moves on display catch up with the real count after a purchase.
 * AccessorPlayerData gives the real moves and AccessorPlayerDataBuffer the shown ones; changing
 * the first leaves the second behind until IncreaseMovesText starts the count-up. The tests set
 * both numbers, raise that event, then run frames and look at the shown number and at how often
 * the end was announced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/player/AccessorPlayerData.h"
#include "app/player/AccessorPlayerDataBuffer.h"
#include "app/player/PlayerDataBuffer.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/qel/QelInvokerMethods.h"
#include "level/FieldRun.h"
#include "play/GameObserver.h"

using level_test::FieldRun;

namespace {

struct FinishedRecorder {
    FinishedRecorder() { EventsHolderCommon::OnFinishedToIncreasedMovesText.Subscribe(handler); }
    ~FinishedRecorder() { EventsHolderCommon::OnFinishedToIncreasedMovesText.UnsubscribeAll(handler); }
    int raised = 0;
    Delegate<void()> handler{[this] { ++raised; }};
};

// The real and the shown moves set apart, as a running level leaves them.
void SetMoves(int real, int shown) {
    // Both calls send a difference, not a target: with 20 real moves and 7 wanted, this sends -13.
    EventsHolderPlayerData::ChangeMovesAmount(real - AccessorPlayerData::MovesRemain());
    QelInvokerMethods::Invoke(PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnMovesAmountChanged),
                              shown - AccessorPlayerDataBuffer::MovesRemain());
}

// Moves on display before buying and the number bought: {7, 5} has to count from 7 up to 12.
struct Purchase {
    int shownBefore;
    int bought;
};

class BoughtMoves : public ::testing::TestWithParam<Purchase> {
protected:
    void SetUp() override {
        run.ReadyRegistry();
        run.Launch(1);
        run.Harness().RunSeconds(0.5);
    }
    FieldRun run;
};

// Whatever was bought and however many moves were still shown, the shown moves climb step by step to the
// real ones within half a second, and the end of the count-up is said once.
TEST_P(BoughtMoves, TheShownMovesCountUpToTheRealOnesAndTheEndIsSaidOnce) {
    const Purchase purchase = GetParam();
    SetMoves(purchase.shownBefore, purchase.shownBefore);
    FinishedRecorder finished;
    EventsHolderPlayerData::ChangeMovesAmount(purchase.bought);
    EventsHolderCommon::IncreaseMovesText();
    const int real = purchase.shownBefore + purchase.bought;
    ASSERT_EQ(AccessorPlayerData::MovesRemain(), real);

    // Sampled before a frame runs, so the list begins with the old number; after that only changes
    // are appended.
    std::vector<int> shown{AccessorPlayerDataBuffer::MovesRemain()};
    // At 60 frames a second, 45 frames are 0.75 s, which leaves some slack after the half second.
    for (int frame = 0; frame < 45; ++frame) {
        run.Harness().RunFrames(1);
        if (AccessorPlayerDataBuffer::MovesRemain() != shown.back())
            shown.push_back(AccessorPlayerDataBuffer::MovesRemain());
    }
    EXPECT_EQ(shown.front(), purchase.shownBefore);
    EXPECT_EQ(shown.back(), real);
    // Strictly rising, so a step back or an overshoot fails. A list of one entry would pass here,
    // but the front and back checks exclude it because something was bought.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]);
    EXPECT_EQ(finished.raised, 1);
    EXPECT_FALSE(GameObserver::Require().Counting());
}

INSTANTIATE_TEST_SUITE_P(Purchases, BoughtMoves,
                         ::testing::Values(Purchase{0, 5}, Purchase{0, 3}, Purchase{2, 5}, Purchase{7, 5}));

TEST(BoughtMovesAlreadyShown, NothingToCountSaysNothing) {
    FieldRun run;
    run.ReadyRegistry();
    run.Launch(1);
    run.Harness().RunSeconds(0.5);
    // Real and shown are equal, so the count-up has no distance to cover and no end to announce.
    SetMoves(4, 4);
    FinishedRecorder finished;
    EventsHolderCommon::IncreaseMovesText();
    run.Harness().RunSeconds(1.0);
    EXPECT_EQ(AccessorPlayerDataBuffer::MovesRemain(), 4);
    EXPECT_EQ(finished.raised, 0);
}

}  // namespace
