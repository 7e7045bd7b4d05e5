#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "content/HeardEvents.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderLivesManager.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/io/JsonRecord.h"
#include "program/Program.h"
#include "program/ProgramOptions.h"
#include "support/HeadlessHarness.h"
#include "support/TempDir.h"

namespace {

constexpr int ScorePerMove = 200;

// The shipped example, played as `reefpop --headless --level 4 --script ... --report ... --seconds 30`.
TEST(ScriptedWin, TheLevelFourSweepWinsRaisesTheLevelReturnsTheLifeAndScoresTheMovesLeft) {
    support::TempDir dir;
    const auto script =
        support::HeadlessHarness::SourceDataDir() / ".." / "scripts" / "examples" / "win-level4.txt";
    const auto report = dir.Path() / "out.json";
    ParseResult parsed =
        ParseProgramOptions({"--headless", "--level", "4", "--script", script.string(), "--report",
                             report.string(), "--seconds", "30", "--data-dir", dir.Path().string(),
                             "--resources", support::HeadlessHarness::SourceDataDir().string()});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;

    contenttest::HeardEvents heard;
    heard.Listen(EventsHolderPanels::OnShowWinEvent, "ShowWinEvent");
    heard.Listen(EventsHolderCommon::OnLevelFinished, "LevelFinished");
    heard.Listen(EventsHolderPlayerData::OnMaxAvailableLevelChanged, "MaxAvailableLevel");
    heard.Listen(EventsHolderLivesManager::OnReturnLife, "ReturnLife");
    heard.Listen(EventsHolderPlayerData::OnScoreAmountChanged, "Score");
    ASSERT_EQ(RunProgram(parsed.options), 0);

    std::ifstream in(report);
    const engine::JsonDocument out = engine::JsonDocument::parse(in);
    const int movesLeft = out["moves"].get<int>();
    ASSERT_GT(movesLeft, 0) << "the sweep did not win with moves to spare";
    for (const auto& goal : out["goals"]) EXPECT_LE(goal["left"].get<int>(), 0) << goal["id"];
    EXPECT_EQ(out["player"]["maxAvailableLevel"].get<int>(), 2);

    // One win, closed in order; the moves left become score in one step.
    EXPECT_EQ(heard.Count("ShowWinEvent"), 1);
    const auto win = std::find(heard.names.begin(), heard.names.end(), "ShowWinEvent");
    ASSERT_NE(win, heard.names.end());
    const std::vector<std::string> expected = {"MaxAvailableLevel 2", "LevelFinished 1", "ReturnLife",
                                               "Score " + std::to_string(movesLeft * ScorePerMove)};
    ASSERT_GE(heard.names.end() - win, 5);
    EXPECT_EQ(std::vector<std::string>(win + 1, win + 5), expected);
}

}  // namespace
