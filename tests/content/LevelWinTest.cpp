#include <string>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "GreedyPlayer.h"
#include "HeardEvents.h"
#include "app/player/AccessorPlayerData.h"
#include "app/startup/DirectLevelLaunch.h"
#include "core/events/EventsHolderCommon.h"
#include "engine/io/JsonRecord.h"
#include "program/RunReport.h"

namespace {

using contenttest::GameRun;

// A returning player at the level, as `reefpop --level N` starts it, played to its end by screen taps.
class LevelWin : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        heard.Listen(EventsHolderCommon::OnLevelFinished, "LevelFinished");
        DirectLevelLaunch::Request(GetParam());
        run.Start();
        run.RunSeconds(5.0);
        livesWhilePlaying = AccessorPlayerData::PlayerLifes();
    }

    GameRun run{contenttest::ReturningPlayer(GetParam())};
    contenttest::HeardEvents heard;
    contenttest::GreedyPlayer player{run.harness};
    int livesWhilePlaying = 0;
};

// Whatever kind completes the last goal (barrel, stone, starfish, wood, flower, puffer fish), the win counts.
TEST_P(LevelWin, CountsWhateverKindCompletesTheLastGoal) {
    ASSERT_EQ(livesWhilePlaying, 4) << "starting the level takes a life";
    const bool collected = player.PlayUntilGoalsOrNoMoves(240.0);
    run.RunSeconds(4.0);
    const engine::JsonDocument report = RunReport::Collect(run.harness.Runtime());
    ASSERT_TRUE(collected) << "the player did not collect the goals: " << report.dump();
    EXPECT_EQ(report["player"]["maxAvailableLevel"].get<int>(), GetParam() + 1);
    EXPECT_EQ(report["player"]["lives"].get<int>(), 5);
    EXPECT_EQ(heard.Count("LevelFinished 1"), 1);
    EXPECT_EQ(heard.Count("LevelFinished 0"), 0);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelWin, testing::Values(5, 6, 9));

}  // namespace
