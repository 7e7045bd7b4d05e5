/*
 * Checks the buffer of moves and score that interface panels read. Changes go in as events invoked
 * by id with an amount to add; the buffer updates itself, holds both values at zero or above and
 * then raises its update event. Panels must find the new value already in place when they are
 * called.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressRun.h"
#include "app/player/AccessorPlayerDataBuffer.h"
#include "core/qel/EventHolder.h"
#include "core/qel/QelInvokerMethods.h"

namespace {

using B = AccessorPlayerDataBuffer;

// A panel of the interface that refreshes on the buffer's update event and reads the buffer.
struct Panel {
    // Packs both values into one number, so 2 moves and 150 points would be seen as 2150. The two
    // stay distinct while the score is below 1000.
    Panel() : refresh([this] { seen.push_back(B::MovesRemain() * 1000 + B::Score()); }) {
        EventHolder::Subscribe("OnPlayerDataUpdate", refresh, true);
    }
    // The action captures this panel, so it must be unsubscribed before the panel goes away.
    ~Panel() { EventHolder::UnsubscribeEvent(refresh); }
    std::vector<int> seen;
    Qel::Action refresh;
};

struct PlayerDataBufferTest : testing::Test {
    apptest::ProgressRun run;
};

TEST_F(PlayerDataBufferTest, MovesNeverFallBelowZeroAndThePanelsRefreshOncePerChange) {
    // Raised before the panel exists, so its refresh is not among those seen.
    QelInvokerMethods::Invoke("OnMovesAmountChanged", 2);
    Panel panel;
    QelInvokerMethods::Invoke("OnMovesAmountChanged", -5);
    EXPECT_EQ(B::MovesRemain(), 0);
    EXPECT_EQ(panel.seen, std::vector<int>{0});
}

TEST_F(PlayerDataBufferTest, PanelSubscribedAfterTheBufferReadsTheNewScore) {
    Panel panel;
    std::vector<int> scoresSeen;
    // Listens to the same event that feeds the buffer but subscribed later, so by the time it runs
    // the buffer already has the new score: 150, then 150 - 400 held at 0.
    Qel::Action scorePanel([&] { scoresSeen.push_back(B::Score()); });
    EventHolder::Subscribe("OnChangeScoreAmount", scorePanel, true);
    QelInvokerMethods::Invoke("OnChangeScoreAmount", 150);
    QelInvokerMethods::Invoke("OnChangeScoreAmount", -400);
    EXPECT_EQ(scoresSeen, (std::vector<int>{150, 0}));
    EXPECT_EQ(panel.seen, (std::vector<int>{150, 0}));
    EventHolder::UnsubscribeEvent(scorePanel);
}

TEST_F(PlayerDataBufferTest, EventsExistUnderTheirIdsWithTheirVariables) {
    const auto goal = EventHolder::GetInvokerVarDictionary("OnGoalObjectReceivedBuffer");
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->size(), 2u);
    EXPECT_EQ(goal->count("GoalGameObject"), 1u);
    EXPECT_EQ(goal->count("GoalEnum"), 1u);
    EXPECT_EQ(EventHolder::GetInvokerVarDictionary("OnMovesAmountChanged")->count("MoveValue"), 1u);
    EXPECT_EQ(EventHolder::GetInvokerVarDictionary("OnChangeScoreAmount")->count("ScoreValue"), 1u);
    EXPECT_NO_THROW(EventHolder::Invoke("OnPlayerDataUpdate"));
}

}  // namespace
