/*
 * Whole games are played here by the program's own autoplayer, and the JSON report it leaves
 * behind is judged. AutoPlay builds the command line, runs the program in this process and returns
 * the parsed report. The tests cover a won level, the repeatability of a seed and the way of a new
 * player into level 1.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "program/Program.h"
#include "program/ProgramOptions.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// `reefpop --headless --autoplay --seed SEED --seconds 400 --report ...` on a fresh data folder, with the
// extra arguments, read back as the report.
nlohmann::json AutoPlay(const support::TempDir& dir, std::uint32_t seed,
                        std::vector<std::string> extra = {}) {
    const auto report = dir.Path() / "report.json";
    std::vector<std::string> arguments = {
        "--headless",         "--autoplay",    "--seed",
        std::to_string(seed), "--seconds",     "400",
        "--report",           report.string(), "--data-dir",
        dir.Path().string(),  "--resources",   support::HeadlessHarness::SourceDataDir().string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    ParseResult parsed = ParseProgramOptions(arguments);
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(RunProgram(parsed.options), 0);
    std::ifstream in(report);
    // Parsing throws if the program wrote no report, which fails the calling test.
    return nlohmann::json::parse(in);
}

TEST(AutoPlayer, WinsLevelFourThroughTapsAndEndsTheRunOnTheWinPopUp) {
    support::TempDir dir;
    support::LogCapture log;
    const nlohmann::json report = AutoPlay(dir, 1, {"--level", "4"});
    EXPECT_EQ(report["result"], "won");
    EXPECT_LT(report["gameTime"].get<double>(), 60.0) << "the run went on after the level ended";
    EXPECT_GT(report["moves"].get<int>(), 0);
    // A goal may be overshot, so the number left can fall below zero.
    for (const auto& goal : report["goals"]) EXPECT_LE(goal["left"].get<int>(), 0) << goal["id"];
    EXPECT_EQ(report["openLayouts"], nlohmann::json::array({"PopUp Win"}));
    // Winning level 4 on a fresh data folder leaves 2 here, not 5.
    EXPECT_EQ(report["player"]["maxAvailableLevel"], 2);
    EXPECT_EQ(report["lives"], 5);
    EXPECT_LT(report["lockedSeconds"].get<double>(), 1.0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(AutoPlayer, TheSameSeedPlaysTheSameGame) {
    const auto game = [](std::uint32_t seed) {
        // Each game gets its own folder, so progress saved by the first run cannot influence the
        // second.
        support::TempDir dir;
        const nlohmann::json report = AutoPlay(dir, seed, {"--level", "4"});
        return std::vector<double>{report["moves"].get<double>(), report["score"].get<double>(),
                                   report["gameTime"].get<double>()};
    };
    const std::vector<double> first = game(2);
    // Moves, score and game time must match exactly, without a tolerance.
    EXPECT_EQ(game(2), first);
}

// A new player: the terms, the map's play pop-up and the guided tutorial of level 1, all through taps.
TEST(AutoPlayer, ANewPlayerGetsFromTheTermsThroughTheTutorialToTheEndOfLevelOne) {
    support::TempDir dir;
    // Without --level the run begins where a new player does. Winning and losing both pass below;
    // only a level that never ended reports "playing".
    const nlohmann::json report = AutoPlay(dir, 1);
    EXPECT_EQ(report["level"], 1);
    EXPECT_NE(report["result"], "playing");
    EXPECT_LT(report["gameTime"].get<double>(), 400.0);
    EXPECT_LT(report["lockedSeconds"].get<double>(), 5.0);
}

}  // namespace
