/*
 * Runs a TimerManager with a delay of 0.5 seconds on simulated time and counts its OnUpdatedTimer
 * events. Checks fall between ticks rather than on them, so frame rounding cannot change a count.
 */
#include "ui/widgets/TimerManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

namespace {

class Timer : public ::testing::Test {
protected:
    Timer() {
        timer.SetDelayInSeconds(0.5f);
        timer.OnUpdatedTimer.Subscribe(tick);
    }

    support::HeadlessHarness harness;
    engine::GameObject& object = engine::CreateGameObject("Timer");
    TimerManager& timer = object.AddComponent<TimerManager>();
    int ticks = 0;
    Delegate<void()> tick{[this] { ++ticks; }};
};

TEST_F(Timer, RepeatsEveryDelayOfGameTimeUntilStopped) {
    harness.RunSeconds(1.0);
    EXPECT_EQ(ticks, 0);  // idle until started

    timer.StartTimer();
    // At 0.45 seconds nothing is due; at 0.55 the first tick has passed, and by 1.55 those at 1.0
    // and 1.5 have followed, making three.
    harness.RunSeconds(0.45);
    EXPECT_EQ(ticks, 0);
    harness.RunSeconds(0.1);
    EXPECT_EQ(ticks, 1);
    harness.RunSeconds(1.0);
    EXPECT_EQ(ticks, 3);

    timer.StopTimer();
    EXPECT_FALSE(timer.IsRunning());
    harness.RunSeconds(2.0);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Timer, StartingAgainRestartsTheOneTimer) {
    timer.StartTimer();
    harness.RunSeconds(0.3);
    timer.StartTimer();
    // This is 0.75 seconds after the first start, so a timer left running from it would already
    // have ticked.
    harness.RunSeconds(0.45);
    EXPECT_EQ(ticks, 0);  // counting from the second start
    harness.RunSeconds(1.0);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Timer, DisablingStopsItAndAHandlerMayStopIt) {
    timer.StartTimer();
    harness.RunSeconds(0.55);
    ASSERT_EQ(ticks, 1);
    object.SetActive(false);
    // Enabling the object again does not resume the timer; it needs a new StartTimer.
    object.SetActive(true);
    harness.RunSeconds(2.0);
    EXPECT_EQ(ticks, 1);

    TimerManager* t = &timer;
    // Stops the timer from inside its own event, so the next start yields exactly one more tick.
    Delegate<void()> stopAtOnce{[t] { t->StopTimer(); }};
    timer.OnUpdatedTimer.Subscribe(stopAtOnce);
    timer.StartTimer();
    harness.RunSeconds(2.0);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
