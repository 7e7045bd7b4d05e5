/*
 * Plays each shipped level in the real program under several random seeds and checks how every run
 * ended. Level numbers come from the data folder's file names and are paired with the seeds into a
 * job list, which worker threads drain by starting one process per job. Results land in a vector
 * in job order, so the table and the checks that follow run on one thread after all workers have
 * joined.
 */
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "WholeGameRun.h"
#include "support/TempDir.h"

namespace {

using wholegame::ProgramRun;

constexpr double GameSecondsLimit = 400.0;
constexpr double LockedSecondsLimit = 5.0;
constexpr int Seeds[] = {1, 2, 3};
// A fresh player starts with full lives on the first level.
constexpr int FreshLives = 5;
constexpr int FreshMaxAvailableLevel = 1;

std::vector<int> ShippedLevels() {
    std::vector<int> levels;
    // The whole file name must match, so "Level 12.json" yields 12 while "Level 12 copy.json" is
    // passed over.
    const std::regex name(R"(Level (\d+)\.json)");
    for (const auto& entry :
         std::filesystem::directory_iterator(wholegame::SourceDataDir() / "Levels Json")) {
        std::smatch match;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, match, name)) levels.push_back(std::stoi(match[1]));
    }
    // Directory iteration has no set order; sorting keeps the jobs, and so the table's rows, in
    // level order.
    std::sort(levels.begin(), levels.end());
    return levels;
}

struct Played {
    int level = 0;
    int seed = 0;
    ProgramRun run;
};

// Each run gets its own directory, so parallel runs share no report or player data. It must
// outlive the call, which reads the report and log back from it.
Played Play(int level, int seed) {
    support::TempDir dir;
    return {level, seed,
            wholegame::RunProgramProcess(
                dir.Path(),
                {"--headless", "--autoplay", "--level", std::to_string(level), "--seed", std::to_string(seed),
                 "--seconds", std::to_string(static_cast<int>(GameSecondsLimit))},
                {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"})};
}

// Every shipped level played by the auto-player with three seeds, in parallel processes.
TEST(WholeGame, EveryLevelEndsWithinItsTimeWithoutLockUpsOrErrors) {
    const std::vector<int> levels = ShippedLevels();
    ASSERT_FALSE(levels.empty());
    std::vector<std::pair<int, int>> jobs;
    for (int level : levels) {
        for (int seed : Seeds) jobs.emplace_back(level, seed);
    }
    // A queue of runs shared by a few workers, so one slow level holds up no others.
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, 8);
    std::vector<Played> played(jobs.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (size_t w = 0; w < workers; ++w) {
        pool.emplace_back([&] {
            // The atomic increment hands each index to one worker, and the vector already has its
            // full size, so each thread writes only its own element and no lock is needed.
            for (size_t i = next++; i < jobs.size(); i = next++)
                played[i] = Play(jobs[i].first, jobs[i].second);
        });
    }
    for (std::thread& worker : pool) worker.join();

    // Printed, and kept in the working folder for the test script's closing note.
    std::string table;
    char line[160];
    std::snprintf(line, sizeof line, "%-6s %-5s %-8s %-11s %-7s %-10s\n", "level", "seed", "result",
                  "moves left", "score", "game time");
    table += line;
    for (const Played& p : played) {
        const nlohmann::json& r = p.run.report;
        // value() throws on anything but an object, so a missing or unparsable report is shown as
        // "no report" with zeros.
        const bool read = r.is_object();
        std::snprintf(line, sizeof line, "%-6d %-5d %-8s %-11d %-7d %-10.1f\n", p.level, p.seed,
                      read ? r.value("result", "?").c_str() : "no report", read ? r.value("moves", 0) : 0,
                      read ? r.value("score", 0) : 0, read ? r.value("gameTime", 0.0) : 0.0);
        table += line;
    }
    // Output comes before the checks, so the full table is there even when an ASSERT below ends
    // the test early.
    std::printf("\n%s", table.c_str());
    std::fflush(stdout);
    std::ofstream("level-table.txt", std::ios::trunc) << table;

    for (const Played& p : played) {
        SCOPED_TRACE("level " + std::to_string(p.level) + " seed " + std::to_string(p.seed));
        EXPECT_EQ(p.run.exitCode, 0);
        EXPECT_EQ(p.run.errors, "");
        const nlohmann::json& r = p.run.report;
        ASSERT_TRUE(r.is_object()) << "no report";
        const std::string result = r.value("result", "");
        const bool winShown = r["openLayouts"].dump().find("PopUp Win") != std::string::npos;
        EXPECT_TRUE(result == "won" || result == "lost")
            << (winShown ? "the win pop-up shows, but the level was never finished as won"
                         : "the level did not end within " + std::to_string(GameSecondsLimit) + " s")
            << "; open " << r["openLayouts"].dump() << ", touch " << r.value("touchState", "");
        EXPECT_LT(r.value("lockedSeconds", 0.0), LockedSecondsLimit);
        // The default of -1 makes a report without lives fail here.
        EXPECT_GE(r.value("lives", -1), 0);
        if (result == "won") {
            EXPECT_EQ(r["player"].value("maxAvailableLevel", 0), FreshMaxAvailableLevel + 1);
            EXPECT_EQ(r.value("lives", 0), FreshLives) << "the life was not given back";
        }
    }
}

}  // namespace
