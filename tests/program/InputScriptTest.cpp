/*
 * Tap scripts and the run report are tested here, from the parser up to the exit code of the
 * program. Parse turns text into timed taps or throws an error with the line number, and
 * RunProgram is then given good and bad files through real command-line options. A bad script ends
 * with exit code 2 and a report that cannot be written with 1, each with a message on stderr.
 */
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "program/InputScript.h"
#include "program/Program.h"
#include "program/ProgramOptions.h"
#include "support/TempDir.h"

namespace {

TEST(InputScript, ReadsScreenAndWorldTapsAndSkipsComments) {
    // The text mixes what the parser has to tolerate: blank and indented comment lines, a carriage
    // return before the newline, leading spaces, and a comment that follows the 3 directly. Only
    // two taps may remain.
    const InputScript script = InputScript::Parse(
        "# warm-up\n"
        "\n"
        "at 1.5 tap 540 960   # the middle\r\n"
        "  at 2 tap-world -1.25 3#no space\n"
        "   # indented\n");
    ASSERT_EQ(script.taps.size(), 2u);
    EXPECT_DOUBLE_EQ(script.taps[0].seconds, 1.5);
    EXPECT_FALSE(script.taps[0].world);
    EXPECT_FLOAT_EQ(script.taps[0].point.x, 540.0f);
    EXPECT_TRUE(script.taps[1].world);
    EXPECT_FLOAT_EQ(script.taps[1].point.x, -1.25f);
    EXPECT_FLOAT_EQ(script.taps[1].point.y, 3.0f);
}

TEST(InputScript, ABadLineIsAnErrorNamingItsLineNumber) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"at 1 tap 1 2\nwhen 2 tap 1 2\n", "line 2:"},
        {"# c\nat soon tap 1 2\n", "line 2: the time"},
        {"at -1 tap 1 2\n", "line 1: the time"},
        {"\n\nat 1 swipe 1 2\n", "line 3: unknown action \"swipe\""},
        {"at 1 tap 1\n", "line 1: a tap needs two numbers"},
        {"at 1 tap-world 1 2 3\n", "line 1: unexpected \"3\""},
        {"at 1 tap 1 nan\n", "line 1: a tap needs two numbers"},
        {"at 1 tap 1 # 2\n", "line 1: a tap needs two numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            InputScript::Parse(c.text);
            // Reached only when Parse accepts the text. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            // The expected text may stand anywhere in the message, so a row can give just the part
            // that matters to it.
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

TEST(InputScript, AProgramWithABadScriptStopsBeforeItRunsAndSaysWhere) {
    support::TempDir dir;
    const auto scriptFile = dir.Path() / "bad.txt";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the program opens it.
    std::ofstream(scriptFile) << "at 1 tap 1 2\nat x tap 1 2\n";
    ParseResult parsed = ParseProgramOptions(
        {"--headless", "--frames", "1", "--data-dir", dir.Path().string(), "--script", scriptFile.string()});
    // The options themselves are valid; the script's content comes to light only in RunProgram.
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    // Each capture has to be ended by GetCapturedStderr, which also returns the text.
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunProgram(parsed.options), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
}

TEST(RunReport, AHeadlessRunWritesTheReportWithItsKeys) {
    support::TempDir dir;
    const auto scriptFile = dir.Path() / "taps.txt";
    std::ofstream(scriptFile) << "at 0.1 tap 540 960\n";
    const auto reportFile = dir.Path() / "out.json";
    ParseResult parsed =
        ParseProgramOptions({"--headless", "--seconds", "0.5", "--data-dir", dir.Path().string(), "--script",
                             scriptFile.string(), "--report", reportFile.string()});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ASSERT_EQ(RunProgram(parsed.options), 0);

    std::ifstream in(reportFile);
    const nlohmann::json report = nlohmann::json::parse(in);
    for (const char* key :
         {"view", "level", "moves", "score", "goals", "stage", "touchState", "objects", "player", "lives",
          "result", "lockedSeconds", "openLayouts", "frames", "gameTime"}) {
        EXPECT_TRUE(report.contains(key)) << key;
    }
    for (const char* key : {"coins", "lives", "maxAvailableLevel"})
        EXPECT_TRUE(report["player"].contains(key));
    EXPECT_TRUE(report["view"] == "main" || report["view"] == "game");
    EXPECT_TRUE(report["goals"].is_array());
    EXPECT_TRUE(report["objects"].is_object());
    // No level was played: nothing ended and nothing locked.
    EXPECT_EQ(report["result"], "playing");
    EXPECT_EQ(report["lockedSeconds"], 0.0);
    EXPECT_TRUE(report["openLayouts"].is_array());
    // The lives appear at the top level and under the player, and both must agree.
    EXPECT_EQ(report["lives"], report["player"]["lives"]);
    // Half a second makes 30 frames, so a headless frame lasts 1/60 s. The game time is a sum of
    // such steps, hence the small tolerance in the next check.
    EXPECT_EQ(report["frames"], 30);
    EXPECT_NEAR(report["gameTime"].get<double>(), 0.5, 1e-6);
}

TEST(RunReport, AReportThatCannotBeWrittenFailsTheRun) {
    support::TempDir dir;
    // The folder "missing" is never created, so the report file cannot be opened. The options
    // still parse, and the failure appears as exit code 1 of the run.
    ParseResult parsed =
        ParseProgramOptions({"--headless", "--frames", "1", "--data-dir", dir.Path().string(), "--report",
                             (dir.Path() / "missing" / "out.json").string()});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunProgram(parsed.options), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write the report"), std::string::npos);
}

}  // namespace
