/*
 * Level files are fed to the real program in separate processes, and each must either play or be
 * refused with a message that names the level and the key at fault. For each row Start prepares a
 * private copy of the resources and a save folder and spawns the program, Finish waits for its
 * exit code, and Judge reads the log and the report. The rows run in batches, and a batch is
 * judged only after all its processes have ended, so the files are complete when they are read.
 */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/JsonRecord.h"
#include "support/HeadlessHarness.h"
#include "support/ReturningPlayer.h"
#include "support/TempDir.h"

// Handed to posix_spawn so that the child gets the environment of the test process.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Every small level file of tests/level/cases, run by the program as a player starts it, each in its own
// process with a time limit: a level that hangs fails its row instead of stalling the suite.
constexpr const char* PlaySeconds = "6";
constexpr auto TimeLimit = std::chrono::seconds(120);  // wall clock, for a sanitizer build on a busy machine
// The 22 rows make five batches of four and one of two.
constexpr int Concurrent = 4;
// The lives of the prepared player; a level that starts costs one, a refused one none.
constexpr int FreshLives = 5;

enum class Verdict { Plays, Refused };

struct Case {
    const char* file;
    int level;    // the bank slot it takes; the shipped levels before it stay
    bool direct;  // `--level N`; otherwise the normal start of a player at level 1, which opens it
    Verdict verdict;
    const char* key;  // the key a refusal names; empty when the text has none to name
};

// "no-stages" is listed twice, because a refusal has to work both for a level asked for with
// --level and for the one the normal start opens by itself.
const Case kCases[] = {
    {"plays", 4, true, Verdict::Plays, ""},
    {"plays-with-anchor", 4, true, Verdict::Plays, ""},
    {"no-stages", 4, true, Verdict::Refused, "gameLevel.stageData"},
    {"no-stages", 1, false, Verdict::Refused, "gameLevel.stageData"},
    {"legacy-zero-stages", 4, true, Verdict::Refused, "gameLevel.stageData"},
    {"unknown-goal", 4, true, Verdict::Refused, "gameLevel.goal[0].objectToCollectID"},
    {"stage-without-spawn-rect", 4, true, Verdict::Refused, "gameLevel.stageData[0].spawnRects"},
    {"no-ball-kinds", 4, true, Verdict::Refused, "gameLevel.ballsInGame"},
    {"zero-weights", 4, true, Verdict::Refused, "gameLevel.ballsInGame"},
    {"stone-as-ball", 4, true, Verdict::Refused, "gameLevel.ballsInGame[0].ballId"},
    {"ball-beyond-reach", 4, true, Verdict::Refused, "gameLevel.ballOnScene[0].position[0]"},
    {"spawn-rect-beyond-reach", 4, true, Verdict::Refused,
     "gameLevel.stageData[0].spawnRects[0].positionMin[0]"},
    {"fan-without-point", 4, true, Verdict::Refused, "gameLevel.fan[1].position"},
    {"checker-buoys-far", 4, true, Verdict::Refused, "gameLevel._checkerOnSceneArray[0].positionBuoy1[0]"},
    {"overflowing-number", 4, true, Verdict::Refused, "gameLevel.stageData[0].stageMin[0]"},
    {"endless-start-flight", 4, true, Verdict::Refused, "gameLevel._cameraStartMovingDuration"},
    {"dense-rope", 4, true, Verdict::Refused, "gameLevel.locksInGame[0].ropeSegments[1]"},
    {"long-rope", 4, true, Verdict::Refused, "gameLevel.locksInGame[0].ropeSegments"},
    {"stacked-anchors", 4, true, Verdict::Refused, "gameLevel.locksInGame[1].positionAnchor"},
    {"too-many-anchors", 4, true, Verdict::Refused, "gameLevel.locksInGame"},
    {"not-a-level", 4, true, Verdict::Refused, "gameLevel"},
    {"not-json", 4, true, Verdict::Refused, ""},
};

fs::path CasesDir() {
    return support::HeadlessHarness::SourceDataDir() / ".." / "tests" / "level" / "cases";
}

// The shipped resources with the case text as level `slot`; the bank ends there.
fs::path Resources(const fs::path& dir, const Case& row) {
    const fs::path data = dir / "data";
    // Each run gets a full copy, so runs side by side cannot disturb each other and the source
    // folder stays unchanged.
    fs::copy(support::HeadlessHarness::SourceDataDir(), data, fs::copy_options::recursive);
    const fs::path levels = data / "Levels Json";
    for (const auto& entry : fs::directory_iterator(levels)) {
        const std::string stem = entry.path().stem().string();
        // The number after the space in a name such as "Level 12" is compared as a number, so 12
        // counts as beyond slot 4. For slot 4 the levels 1 to 3 remain.
        if (std::stoi(stem.substr(stem.find(' ') + 1)) >= row.level) fs::remove(entry.path());
    }
    // copy_file fails when the target exists, so the shipped level of this slot has to be gone by
    // now.
    fs::copy_file(CasesDir() / (std::string(row.file) + ".json"),
                  levels / ("Level " + std::to_string(row.level) + ".json"));
    return data;
}

// Owns the folder of one run. The unique_ptr lets the struct move into and within the batch vector
// while the folder stays the same, and it must outlive the process and the judging, which read and
// write there.
struct Started {
    const Case* row;
    std::unique_ptr<support::TempDir> dir;
    pid_t pid = -1;
    fs::path Log() const { return dir->Path() / "log.txt"; }
    fs::path Report() const { return dir->Path() / "report.json"; }
};

Started Start(const Case& row) {
    Started run{&row, std::make_unique<support::TempDir>()};
    const fs::path data = Resources(run.dir->Path(), row);
    const fs::path save = run.dir->Path() / "save";
    fs::create_directories(save);
    // A direct start gets a player who has reached that level; the normal start gets one at level
    // 1.
    support::WriteProgress(save, support::ReturningPlayer(row.direct ? row.level : 1));
    std::vector<std::string> args = {REEFPOP_PROGRAM, "--headless",          "--seconds",  PlaySeconds,
                                     "--report",      run.Report().string(), "--data-dir", save.string(),
                                     "--resources",   data.string()};
    if (row.direct) {
        args.push_back("--level");
        args.push_back(std::to_string(row.level));
    }
    // The pointers refer to the strings in args, so this comes after the last push_back: a
    // reallocation would leave them dangling. posix_spawn needs the closing null pointer.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child: stdout is opened on the log first, then stderr
    // is made a duplicate of it, so both end up in one file.
    posix_spawn_file_actions_addopen(&actions, 1, run.Log().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // posix_spawn returns an error number instead of setting a valid pid, so -1 marks a run that
    // did not start.
    if (posix_spawn(&run.pid, REEFPOP_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) run.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// The exit code; none when the program was still running at the deadline (it is killed) or died.
std::optional<int> Finish(const Started& run, std::chrono::steady_clock::time_point deadline) {
    int status = 0;
    // With WNOHANG the call returns 0 while the child is still running, which makes this a poll
    // every 50 ms.
    while (waitpid(run.pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(run.pid, SIGKILL);
            // SIGKILL only ends the child; this second wait collects it, so that no zombie process
            // is left.
            waitpid(run.pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A process ended by a signal has no exit code of its own.
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fatal assertion in here leaves only this function, so the other runs of the batch are still
// judged.
void Judge(const Started& run, std::optional<int> exit) {
    const Case& row = *run.row;
    const std::string log = ReadAll(run.Log());
    // At most the last 4000 characters of the log go into the failure message.
    SCOPED_TRACE(std::string(row.file) + " as level " + std::to_string(row.level) + "\n" +
                 log.substr(log.size() > 4000 ? log.size() - 4000 : 0));
    ASSERT_TRUE(exit.has_value()) << "the program hung or crashed";
    // A refused level also ends with 0: the program stays in the main view until its time is up.
    ASSERT_EQ(*exit, 0);
    const engine::JsonDocument report = engine::JsonDocument::parse(ReadAll(run.Report()));
    const int lives = report["player"]["lives"].get<int>();
    if (row.verdict == Verdict::Plays) {
        EXPECT_EQ(report["view"], "game");
        EXPECT_EQ(report["level"], row.level);
        EXPECT_EQ(lives, FreshLives - 1);
        // Adds up all object kinds whose name begins with "Ball"; rfind with position 0 matches
        // only at the start.
        int balls = 0;
        for (const auto& [kind, count] : report["objects"].items())
            if (kind.rfind("Ball", 0) == 0) balls += count.get<int>();
        EXPECT_GT(balls, 0) << "nothing fell";
        return;
    }
    // Refused: an error that names the level and the key, no life spent, the player in the main view.
    EXPECT_EQ(report["view"], "main");
    EXPECT_EQ(lives, FreshLives);
    const std::string level = "Level " + std::to_string(row.level);
    // For slot 4 the log must contain: Level 4 ("Levels Json/Level 4") cannot be loaded.
    EXPECT_NE(log.find(level + " (\"Levels Json/" + level + "\") cannot be loaded"), std::string::npos);
    // Text that is not JSON has no key to name, so that row checks the level message only.
    if (*row.key != '\0') {
        EXPECT_NE(log.find("key '" + std::string(row.key) + "'"), std::string::npos);
    }
    EXPECT_EQ(log.find("Level 0 "), std::string::npos);
}

TEST(LevelCases, EveryLevelFilePlaysOrIsRefusedNamingItsKeyAndNoneHangs) {
    for (std::size_t first = 0; first < std::size(kCases); first += Concurrent) {
        std::vector<Started> batch;
        for (std::size_t i = first; i < std::min(first + Concurrent, std::size(kCases)); ++i) {
            batch.push_back(Start(kCases[i]));
            ASSERT_GT(batch.back().pid, 0) << "cannot start " << REEFPOP_PROGRAM;
        }
        // Taken once the whole batch has started and shared by its runs, so a batch waits about
        // 120 s at most, not 120 s for each run. A run that ended while an earlier one was awaited
        // still gives its exit code, since Finish asks for the status before it looks at the
        // clock.
        const auto deadline = std::chrono::steady_clock::now() + TimeLimit;
        std::vector<std::optional<int>> exits;
        for (const Started& run : batch) exits.push_back(Finish(run, deadline));
        for (std::size_t i = 0; i < batch.size(); ++i) Judge(batch[i], exits[i]);
    }
}

}  // namespace
