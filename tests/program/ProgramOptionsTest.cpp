/*
 * Covers the command line from its text to the exit code of a run. ParseProgramOptions turns
 * arguments into a ParseResult, whose error text is empty on success, and RunProgram takes the
 * options from it. The first tests look at the parser alone; the later ones run the program
 * headless with a time or frame limit and a temporary data directory, then check the exit code and
 * what was logged or printed.
 */
#include <gtest/gtest.h>

#include "program/Program.h"
#include "program/ProgramOptions.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

struct BadArguments {
    std::vector<std::string> arguments;
    const char* messagePart;
};

// GoogleTest finds this overload by the argument's type and uses it to show the parameter, so a
// failing case is listed with its command line.
void PrintTo(const BadArguments& c, std::ostream* os) {
    for (const auto& a : c.arguments) *os << a << ' ';
}

class ProgramOptionsRejects : public ::testing::TestWithParam<BadArguments> {};

TEST_P(ProgramOptionsRejects, WithAClearMessage) {
    ParseResult result = ParseProgramOptions(GetParam().arguments);
    // A list that is wrongly accepted fails here too: its error is empty, and a search in an empty
    // string gives npos.
    EXPECT_NE(result.error.find(GetParam().messagePart), std::string::npos) << result.error;
}

// The number cases cover text, a negative value, a fraction and size: 99999999999 has nothing but
// digits, yet it is above 4294967295, the largest 32-bit unsigned value, and is refused with the
// same words as 2.5.
INSTANTIATE_TEST_SUITE_P(Program, ProgramOptionsRejects,
                         ::testing::Values(BadArguments{{"--fly"}, "Unknown option \"--fly\""},
                                           BadArguments{{"--seconds"}, "needs a value"},
                                           BadArguments{{"--seconds", "soon"}, "needs a number"},
                                           BadArguments{{"--seconds", "-1"}, "needs a number"},
                                           BadArguments{{"--frames", "2.5"}, "whole number"},
                                           BadArguments{{"--seed", "99999999999"}, "whole number"},
                                           BadArguments{{"--headless=yes"}, "takes no value"},
                                           BadArguments{{"--level", "0"}, "level number >= 1"},
                                           BadArguments{{"--level", "four"}, "level number >= 1"}));

TEST(ProgramOptions, ReadsEveryOption) {
    // A value may follow its option as a separate argument or be joined to it with an equals sign,
    // as in --frames=10.
    ParseResult result = ParseProgramOptions({"--headless", "--seconds", "2.5", "--frames=10", "--seed", "7",
                                              "--data-dir", "/tmp/d", "--resources", "r", "--level", "4",
                                              "--scene", "Editor"});
    ASSERT_TRUE(result.error.empty()) << result.error;
    EXPECT_TRUE(result.options.headless);
    EXPECT_DOUBLE_EQ(*result.options.seconds, 2.5);
    EXPECT_EQ(*result.options.frames, 10u);
    EXPECT_EQ(*result.options.seed, 7u);
    EXPECT_EQ(result.options.dataDir, "/tmp/d");
    EXPECT_EQ(result.options.resourcesDir, "r");
    EXPECT_EQ(*result.options.level, 4);
    EXPECT_EQ(result.options.scene, "Editor");
    EXPECT_NE(ProgramUsage().find("--headless"), std::string::npos);
}

TEST(Program, HeadlessRunStopsAtItsTimeLimit) {
    support::TempDir dataDir;
    ParseResult result =
        ParseProgramOptions({"--headless", "--seconds", "2", "--data-dir", dataDir.Path().string()});
    ASSERT_TRUE(result.error.empty());
    // No frame limit is given, so the two seconds have to end the run; 0 is the exit code of a run
    // that succeeded.
    EXPECT_EQ(RunProgram(result.options), 0);
}

// Each developer tool opens as a scene of its own and runs without an error.
TEST(Program, ToolScenesStartByNameAndAnUnknownSceneIsRefused) {
    for (const char* scene : {"LevelSettingsEditor", "LevelDownloader", "Editor"}) {
        // The directory and the log capture are made anew for each scene, so saved data cannot
        // carry over and an error is counted for the scene that logged it.
        support::TempDir dataDir;
        support::LogCapture log;
        ParseResult result = ParseProgramOptions({"--headless", "--frames", "5", "--data-dir", dataDir.Path().string(),
                                                  "--resources", support::HeadlessHarness::SourceDataDir().string(),
                                                  "--scene", scene});
        ASSERT_TRUE(result.error.empty());
        EXPECT_EQ(RunProgram(result.options), 0) << scene;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << scene;
    }
    support::TempDir dataDir;
    ParseResult unknown = ParseProgramOptions(
        {"--headless", "--frames", "1", "--data-dir", dataDir.Path().string(), "--scene", "Nowhere"});
    // The capture has to start before the run that prints the message; GetCapturedStderr then ends
    // it and hands over the text.
    testing::internal::CaptureStderr();
    // The unknown name is refused by the run and not by the parser, with an exit code of its own:
    // 2 instead of 0.
    EXPECT_EQ(RunProgram(unknown.options), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no scene \"Nowhere\""), std::string::npos);
}

}  // namespace
