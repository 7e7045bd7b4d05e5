/*
 * Loads JSON records from a temporary resource directory and checks the result, the log lines and
 * what happens on failure. The fixture points a headless runtime at that directory; a test writes
 * its files with Write, then reads them back through FileIOTool into a Settings record.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "core/tools/FileIOTool.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

struct Settings {
    int _lives = 5;
    float _speed = 1.5f;
    std::string _title = "reef";

    // Ties JSON keys to members; keys outside this list, such as _unknown below, are ignored.
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("_lives", &Settings::_lives),
                               engine::JsonField("_speed", &Settings::_speed),
                               engine::JsonField("_title", &Settings::_title));
    }
};

class FileIOToolTest : public testing::Test {
protected:
    FileIOToolTest() : harness(Options(resources)) {
        std::filesystem::create_directories(resources.Path() / "Settings");
    }

    static engine::RuntimeOptions Options(const support::TempDir& dir) {
        engine::RuntimeOptions options = support::HeadlessHarness::DefaultOptions();
        options.resourcesDir = dir.Path();
        return options;
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(resources.Path() / "Settings" / name) << text;
    }

    // Must stay above harness: members are built in this order, and the harness options need the
    // directory's path.
    support::TempDir resources;
    support::HeadlessHarness harness;
};

TEST_F(FileIOToolTest, ReadsTheRecordOverItsDefaultsAndLogsThePath) {
    Write("Game.json", R"({"_lives": 3, "_unknown": true})");
    support::LogCapture log;
    // These values differ from the defaults, so a speed of 1.5 afterwards proves that absent keys
    // fall back to the defaults and not to what the record held.
    Settings settings{9, 9.0f, "old"};
    ASSERT_TRUE(FileIOTool::LoadJsonFile("Settings", "Game", settings));
    EXPECT_EQ(settings._lives, 3);
    EXPECT_FLOAT_EQ(settings._speed, 1.5f) << "absent keys keep the record type's defaults";
    EXPECT_EQ(settings._title, "reef");
    EXPECT_TRUE(log.Contains("\t Loaded textAsset file: Settings/Game"));
}

TEST_F(FileIOToolTest, MissingOrBrokenResourceIsLoggedAndLeavesTheRecordAlone) {
    // One file breaks off mid-object and the other is valid JSON with the wrong type; Absent has
    // no file.
    Write("Broken.json", R"({"_lives": )");
    Write("Wrong.json", R"({"_lives": "many"})");
    for (const char* name : {"Absent", "Broken", "Wrong"}) {
        support::LogCapture log;
        Settings settings{9, 9.0f, "old"};
        EXPECT_FALSE(FileIOTool::LoadJsonFile("Settings", name, settings)) << name;
        EXPECT_EQ(settings._lives, 9) << name;
        EXPECT_EQ(settings._title, "old") << name;
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << name;
        // A result of 0 means the message starts with this prefix.
        EXPECT_EQ(log.Entries().back().message.rfind("\t ", 0), 0u) << name;
    }
}

}  // namespace
