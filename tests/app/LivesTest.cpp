/*
 * Checks how lives are refilled over time, taken, returned and bought. A test starts a manager on
 * a record with chosen lives and a chosen refill clock, moves the device clock or raises a lives
 * event, and reads lives and clock back through the player data accessor. The numbers rest on the
 * default settings: a maximum of five lives and 1200 seconds for one life.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "ProgressRun.h"
#include "app/clock/DeviceTimer.h"
#include "app/lives/LivesManager.h"
#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderLivesManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

namespace {

using L = EventsHolderLivesManager;
using A = AccessorPlayerData;
using Record = EvilPlayerProgressContainer;

struct LivesTest : testing::Test {
    // Starts the lives manager on a player with these lives and this refill clock (seconds before now).
    void Start(int lives, std::int64_t timerAgo, std::int64_t infiniteFor = -1) {
        now = DeviceTimer::CpuSeconds();
        run.ConstructPlayer([&](Record& r) {
            r.lifeAmount = lives;
            r.lifeTimer = now - timerAgo;
            r.infinityLifeTimerTotalSec = now + infiniteFor;
        });
        // Keeps the starting clock so that tests can state the expected one in whole periods, such
        // as plus 2400.
        lives0Timer = now - timerAgo;
        manager = &engine::CreateGameObject("Lives").AddComponent<LivesManager>();
        manager->Initialize();
    }
    // The device clock jumps (the game was away or the player waited), then the next check runs.
    void Wait(double seconds) {
        run.harness.Clock().SetUtcNowUnixSeconds(run.harness.Clock().UtcNowUnixSeconds() + seconds);
        // Moving the clock does nothing by itself; these frames give the manager's repeated check
        // time to run.
        run.harness.RunSeconds(1.05);
        now = DeviceTimer::CpuSeconds();
    }

    apptest::ProgressRun run;
    LivesManager* manager = nullptr;
    std::int64_t now = 0;
    std::int64_t lives0Timer = 0;
};

TEST_F(LivesTest, TimeAwayIsCreditedAtStartAndTheRestCountsOn) {
    apptest::EventRecorder<> updated(L::OnUpdatedLivesData);
    // 2500 seconds hold two periods of 1200, so 3 lives become 5. The clock moves on by 2400, and
    // the remaining 100 seconds count toward the next life.
    Start(3, 2500);
    EXPECT_EQ(A::PlayerLifes(), 5);
    EXPECT_EQ(A::LifeTimer(), lives0Timer + 2400);
    EXPECT_EQ(updated.Count(), 1);
}

TEST_F(LivesTest, LifeComesBackWhenItsPeriodIsFull) {
    // One second short of a period: nothing is credited at start, and the clock stays as it was.
    Start(4, 1199);
    EXPECT_EQ(A::PlayerLifes(), 4);
    EXPECT_EQ(A::LifeTimer(), lives0Timer);
    Wait(1);
    EXPECT_EQ(A::PlayerLifes(), 5);
    EXPECT_EQ(A::LifeTimer(), lives0Timer + 1200);
}

TEST_F(LivesTest, LevelAtFullLivesStartsTheClockAndTheLifeComesBackLater) {
    Start(5, 0);
    L::TakeLife();
    EXPECT_EQ(A::PlayerLifes(), 4);
    // At full lives no refill was under way, so the period begins with the loss and not at the old
    // clock.
    EXPECT_EQ(A::LifeTimer(), now);
    EXPECT_TRUE(manager->LifeIsTaked());
    Wait(600);
    EXPECT_EQ(A::PlayerLifes(), 4);
    Wait(600);
    EXPECT_EQ(A::PlayerLifes(), 5);
}

TEST_F(LivesTest, RefillOverHoursStopsAtTheMaximum) {
    Start(0, 0);
    for (int expected : {1, 2, 3}) {
        Wait(1200);
        EXPECT_EQ(A::PlayerLifes(), expected);
    }
    // Three hours are nine periods, but from three lives just two more fit below the maximum.
    Wait(3 * 3600);
    EXPECT_EQ(A::PlayerLifes(), 5);
    // Every whole period moved the clock on, also those that found no room.
    EXPECT_EQ(A::LifeTimer(), lives0Timer + 3 * 1200 + 9 * 1200);
}

TEST_F(LivesTest, InfiniteLivesTakeNoLifeAndOnlyATakenLifeComesBack) {
    Start(2, 0, 10);
    L::TakeLife();
    EXPECT_EQ(A::PlayerLifes(), 2);
    L::ReturnLife();
    EXPECT_EQ(A::PlayerLifes(), 2) << "no life was taken in this run";
    // Long enough to end the ten infinite seconds, far too short to refill a life.
    Wait(20);
    L::TakeLife();
    EXPECT_EQ(A::PlayerLifes(), 1);
    L::ReturnLife();
    EXPECT_EQ(A::PlayerLifes(), 2);
    L::BuyAllLives();
    L::ReturnLife();
    EXPECT_EQ(A::PlayerLifes(), 5) << "a returned life never goes beyond the maximum";
}

TEST_F(LivesTest, BuyingFillsUpAndRestartsTheClock) {
    Start(1, 300);
    L::BuyAllLives();
    EXPECT_EQ(A::PlayerLifes(), 5);
    // The 300 seconds already waited are dropped.
    EXPECT_EQ(A::LifeTimer(), now);
}

TEST_F(LivesTest, GainAboveTheMaximumBringsTheLivesDownToIt) {
    Start(7, 0);
    // Seven plus one gives five, not eight: the limit applies to the result, even when the change
    // was a gain.
    L::ChangeLivesAmont(1);
    EXPECT_EQ(A::PlayerLifes(), 5);
}

TEST_F(LivesTest, ClockSetBackGainsNothing) {
    Start(3, -500);
    // After a minute the refill clock is still some 440 seconds ahead, so the elapsed time is
    // negative; it must neither take lives nor move the clock.
    Wait(60);
    EXPECT_EQ(A::PlayerLifes(), 3);
    EXPECT_EQ(A::LifeTimer(), lives0Timer);
}

TEST_F(LivesTest, LivesNeverFallBelowZero) {
    Start(1, 0);
    L::TakeLife();
    EXPECT_EQ(A::PlayerLifes(), 0);
    // Read after the life that was really taken, so the comparison covers just the two losses that
    // find nothing to take.
    const std::int64_t timer = A::LifeTimer();
    L::TakeLife();
    L::ChangeLivesAmont(-3);
    EXPECT_EQ(A::PlayerLifes(), 0);
    EXPECT_EQ(A::LifeTimer(), timer) << "a loss that takes nothing leaves the refill clock alone";
    Wait(1200);
    EXPECT_EQ(A::PlayerLifes(), 1);
}

// Refill clocks at the ends of the range, as a damaged or hand-edited file may hold them.
TEST_F(LivesTest, RefillClockAtTheEndsOfTheRangeNeitherOverflowsNorGoesWrong) {
    struct Case {
        std::int64_t timer;
        int lives;
    };
    // Subtracting the smallest value from the present time does not fit in 64 bits, so elapsed
    // time cannot simply be computed as a difference. The two clocks in the far past fill the
    // lives up to 5, and the one in the far future leaves them at 2.
    for (const Case c : {Case{std::numeric_limits<std::int64_t>::min(), 5},
                         Case{std::numeric_limits<std::int64_t>::min() + 7, 5},
                         Case{std::numeric_limits<std::int64_t>::max(), 2}}) {
        SCOPED_TRACE(c.timer);
        run.ConstructPlayer([&](Record& r) {
            r.lifeAmount = 2;
            r.lifeTimer = c.timer;
            r.infinityLifeTimerTotalSec = 0;
        });
        LivesManager& lives = engine::CreateGameObject("Lives").AddComponent<LivesManager>();
        lives.Initialize();
        EXPECT_EQ(A::PlayerLifes(), c.lives);
        // Removes this pass's manager, and the frame lets that take effect, so it does not act on
        // the next pass's record too.
        engine::Destroy(lives.GetGameObject());
        run.harness.RunFrames(1);
    }
}

TEST(LivesFile, NegativeLivesInAFileStartAtZero) {
    apptest::ProgressRun run;
    run.ConstructPlayer([](Record& r) { r.lifeAmount = -114; });
    EXPECT_EQ(A::PlayerLifes(), 0);
}

}  // namespace
