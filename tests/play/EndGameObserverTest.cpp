/*
 * Plays level 1 headlessly and checks when running out of moves is announced. The fixture launches
 * the level and lets two seconds pass; tests then drive it through the static event holders and
 * the spawner, advance simulated time and read the observer's timer and armed state. The recorder
 * counts the out-of-moves event for as long as it is in scope.
 */
#include <gtest/gtest.h>

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/scene/GameObject.h"
#include "level/FieldRun.h"
#include "play/EndGameObserver.h"
#include "play/PlayableObjectSpawner.h"
#include "support/LogCapture.h"

using level_test::FieldRun;
using P = PrefabName;

namespace {

struct OutOfMovesRecorder {
    OutOfMovesRecorder() { EventsHolderCommon::OnOutOfMoves.Subscribe(handler); }
    ~OutOfMovesRecorder() { EventsHolderCommon::OnOutOfMoves.UnsubscribeAll(handler); }
    int raised = 0;
    // Captures this, so the recorder has to stay where it was built, and the destructor must
    // unsubscribe before the static event could call into a dead object.
    Delegate<void()> handler{[this] { ++raised; }};
};

class LevelEnd : public ::testing::Test {
protected:
    void SetUp() override {
        run.ReadyRegistry();
        run.Launch(1);
        run.Harness().RunSeconds(2.0);
    }
    // The event takes a difference: with 20 moves left it sends -20 and lands exactly on zero.
    void SpendAllMoves() { EventsHolderPlayerData::ChangeMovesAmount(-AccessorPlayerData::MovesRemain()); }
    // Needs a field with at least one object, since front() of an empty vector is undefined.
    void RemoveOne() {
        engine::GameObject& object = *run.OnField().front();
        PlayableObjectSpawner::Require().RemoveFromScene(object, P::BallBlue, P::Non, 0.0f);
    }

    FieldRun run;
};

TEST_F(LevelEnd, RemovalsAfterTheLastMoveRestartTheTimerAndItsEndWithGoalsMissingIsOutOfMoves) {
    OutOfMovesRecorder outOfMoves;
    support::LogCapture log;
    RemoveOne();  // moves remain: no timer
    run.Harness().RunSeconds(4.0);
    EXPECT_EQ(outOfMoves.raised, 0);

    SpendAllMoves();
    ASSERT_EQ(AccessorPlayerData::MovesRemain(), 0);
    RemoveOne();
    run.Harness().RunSeconds(2.0);
    RemoveOne();  // the full 3.25 s again from here
    // That is 5.2 s after the first removal, past a 3.25 s timer started there, so silence proves
    // the restart; the next 0.1 s makes 3.3 s from the second.
    run.Harness().RunSeconds(3.2);
    EXPECT_EQ(outOfMoves.raised, 0);
    EXPECT_TRUE(EndGameObserver::Require().TimerRunning());
    run.Harness().RunSeconds(0.1);
    EXPECT_EQ(outOfMoves.raised, 1);
    EXPECT_TRUE(log.Contains("OutOfMoves() event invoked"));
    EXPECT_FALSE(EndGameObserver::Require().TimerRunning());
}

TEST_F(LevelEnd, ArmsOncePerLevelAndTheLevelFinishDisarms) {
    OutOfMovesRecorder outOfMoves;
    // Level-built heard again for the same level must not double the observer's handlers.
    EventsHolderCommon::LevelBuilded();
    EXPECT_TRUE(EndGameObserver::Require().Armed());
    SpendAllMoves();
    RemoveOne();
    run.Harness().RunSeconds(3.5);
    EXPECT_EQ(outOfMoves.raised, 1);

    EventsHolderCommon::LevelFinished(false);
    EXPECT_FALSE(EndGameObserver::Require().Armed());
    // The same removal with no moves left raised the event above; disarmed, it must leave the
    // count at 1.
    RemoveOne();
    run.Harness().RunSeconds(3.5);
    EXPECT_EQ(outOfMoves.raised, 1);
}

TEST_F(LevelEnd, ShowWinWithGoalsMissingChangesNothing) {
    const int maxLevel = AccessorPlayerData::MaxAvailableLevel();
    EventsHolderPanels::ShowWinEvent();
    run.Harness().RunFrames(2);
    EXPECT_EQ(AccessorPlayerData::MaxAvailableLevel(), maxLevel);
    EXPECT_TRUE(EndGameObserver::Require().Armed());
}

}  // namespace
