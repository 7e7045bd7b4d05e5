/*
 * Runs the game's whole start-up on a headless runtime and checks what its tracker counts, stores
 * and sends. StartGame brings up the module through the AdjustInitialization component, feeds it
 * an attribution and waits for the queue to empty, so that the tests see a settled state. The
 * results are then read from the tracker's own data, from the Adjust client's recorded events and
 * from the Amplitude event list. One test repeats the start on the same data folder to show that
 * the count persists.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "services/clients/Adjust.h"
#include "services/clients/Amplitude.h"
#include "services/common/ServiceAssets.h"
#include "services/game/AdjustInitialization.h"

namespace services_test {
namespace {

using ServiceClients::Adjust;
using ServiceClients::Amplitude;

class GameTrackerTest : public ServicesFixture {
protected:
    // The game's start-up object with its tracker listed among the module's trackers; runs until the start
    // routine has ended (with an attribution) and the pending events have drained.
    std::shared_ptr<AdjustTracker> StartGame() {
        auto gameTracker = services::ServiceAssets::Current().Get<AdjustTracker>("AdjustTracker");
        // The settings must be registered before the component is added, since its start-up brings
        // up the module that uses them.
        UseSettings({gameTracker});
        engine::GameObject& object = engine::CreateGameObject("Analytics start");
        const AdjustInitialization& start = object.AddComponent<AdjustInitialization>();
        EXPECT_TRUE(RunUntil([] { return AnalyticsModule::isInitialized(); }));
        Adjust::ReportAttributionChanged(Attribution("organic"));
        // 5 * 60 frames at 1/60 s each allow five seconds of game time after the attribution
        // arrives.
        EXPECT_TRUE(RunUntil([&] { return start.StartUp().IsCompleted(); }, 5 * 60));
        EXPECT_TRUE(RunUntil([] { return AnalyticsModule::Instance()->PendingEvents().Count() == 0; }));
        return gameTracker;
    }

    static std::vector<std::string> AdjustTokens() {
        std::vector<std::string> tokens;
        for (const auto& tracked : Adjust::State().events) tokens.push_back(tracked.event.eventToken);
        return tokens;
    }
};

TEST_F(GameTrackerTest, StartUpCountsAGameAndFillsTheLevelEventsWithoutSendingThem) {
    auto gameTracker = StartGame();
    EXPECT_EQ(gameTracker->userData().gamesPlayed, 1);
    EXPECT_EQ(gameTracker->eventData, (AnalyticsDictionary{{"level", 1}, {"Click", 1}}));
    EXPECT_EQ(AdjustTokens(), std::vector<std::string>{"INSTALL_PARAMETERS_RECEIVED"});
    EXPECT_EQ(AmplitudeEventNames(), (std::vector<std::string>{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED",
                                                               "INSTALL_PARAMETERS_RECEIVED"}));
    // The game tracker leaves the other trackers' user properties alone.
    EXPECT_NE(Amplitude::Instance().Events().back().userProperties.Find("session"), nullptr);
}

TEST_F(GameTrackerTest, ItsStoredCountIsKeptFromOneStartToTheNext) {
    (void)StartGame();
    // The data folder outlives the restart, so the second start finds the stored count of 1 and
    // raises it to 2.
    Restart();
    // Drops what the first start logged, so the check below speaks for the second start alone.
    log.Clear();
    auto gameTracker = StartGame();
    EXPECT_EQ(gameTracker->userData().gamesPlayed, 2);
    EXPECT_FALSE(log.Contains("Old user, but data is not valid!"));
}

TEST_F(GameTrackerTest, PauseAndResumeEachReportAnAttributionEvent) {
    (void)StartGame();
    AnalyticsModule::Instance()->OnApplicationPause(true);
    AnalyticsModule::Instance()->OnApplicationPause(false);
    const std::vector<std::string> tokens = AdjustTokens();
    // Stops the test here when there are too few tokens; size() - 2 is unsigned and would wrap
    // round to a huge index.
    ASSERT_GE(tokens.size(), 2u);
    EXPECT_EQ(tokens[tokens.size() - 2], "On Application Pause Game event :: paused? True");
    EXPECT_EQ(tokens.back(), "On Application Pause Game event :: paused? False");
}

}  // namespace
}  // namespace services_test
