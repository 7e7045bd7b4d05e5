/*
 * Drives the level download tool through its real scene: typing into the fields, tapping the
 * button and reading the labels. The fixture writes the settings file, opens the scene, and lets
 * the tool talk to a repository served from this process. The outcome is checked both on screen
 * and in the level files under the run's resources folder.
 */
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "content/tools/ToolScenes.h"
#include "engine/io/Files.h"
#include "engine/scene/Objects.h"
#include "engine/ui/UILabel.h"
#include "tools/FakeLevelRepository.h"
#include "tools/LevelDownloadSettings.h"
#include "tools/LevelUpdateListener.h"
#include "tools/ToolSceneRun.h"

namespace {

const std::string Downloaded = R"({"gameLevel": {"movesToComplete": 17}})";

// The "LevelDownloader" scene with the developer's settings file in the data folder pointing at a
// repository on this machine.
class DownloaderScene : public testing::Test {
protected:
    DownloaderScene() {
        // The settings go in before the scene opens, and they need the address of a server that is
        // already up.
        WriteSettings(repository.Endpoint());
        run.Open(content::ToolScenes::LevelDownloader);
    }
    void WriteSettings(const std::string& endpoint) {
        engine::Files::WriteFileAtomically(
            run.harness.DataDir() / LevelDownloadSettings::FileName,
            R"({"_apiEndpoint": ")" + endpoint +
                R"(", "_ownerAccount": "reef", "_credential": "dXNlcjpwYXNz"})");
    }
    std::string LevelFile(int level) const {
        return engine::Files::ReadText(run.Resources() / "Levels Json" /
                                       ("Level " + std::to_string(level) + ".json"));
    }
    static std::string Shown(const std::string& label) {
        return tooltest::ToolSceneRun::Object(label).GetComponent<engine::UILabel>()->Text();
    }

    // Declared before the run, so the server is still there while the run is torn down.
    tooltest::FakeLevelRepository repository;
    tooltest::ToolSceneRun run;
};

TEST_F(DownloaderScene, WritesTheLevelsOfTheTypedRangeOverTheShippedFiles) {
    const std::string third = LevelFile(3);
    repository.Serve("Level 1.json", Downloaded);
    repository.Serve("Level 2.json", Downloaded);
    run.TypeInto("Field From", "1");
    // The upper end is exclusive: 1 until 3 asks for levels 1 and 2, and level 3 must keep its
    // text.
    run.TypeInto("Field Until", "3");
    run.Tap("Button Download");
    auto* listener = engine::FindObjectOfType<LevelUpdateListener>();
    ASSERT_NE(listener, nullptr);
    // Answers arrive in real time, so the loop sleeps between frames. The 20-second limit turns a
    // stuck download into a failure instead of an endless test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (listener->IsRunning() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        run.harness.RunFrames(1);
    }
    ASSERT_FALSE(listener->IsRunning());
    EXPECT_EQ(LevelFile(1), Downloaded);
    EXPECT_EQ(LevelFile(2), Downloaded);
    EXPECT_EQ(LevelFile(3), third);
    EXPECT_EQ(Shown("Received"), "2");
    EXPECT_EQ(Shown("Status"), "Wrote 2 of 2 levels");
}

TEST_F(DownloaderScene, SettingsThatCannotServeSayWhyOnScreen) {
    WriteSettings("http://levels.example.org");
    // The constructor has already opened the scene with good settings; opening it again makes the
    // tool read the new file.
    run.Open(content::ToolScenes::LevelDownloader);
    EXPECT_NE(Shown("Status").find("clear text over plain http"), std::string::npos);
    run.TypeInto("Field Until", "2");
    run.Tap("Button Download");
    EXPECT_TRUE(repository.Paths().empty());
}

}  // namespace
