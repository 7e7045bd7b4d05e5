/*
 * Checks that preferences survive a runtime restart, that a damaged preference file is set aside,
 * and that resources load by a name without extension. The tests create their temporary folder
 * before the harness, so the harness is destroyed first and its shutdown still finds the folder. A
 * restart is played by ending one harness and building another on the same data folder.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/IoError.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

RuntimeOptions OptionsWith(const std::filesystem::path& dataDir, const std::filesystem::path& resourcesDir = {}) {
    RuntimeOptions options = support::HeadlessHarness::DefaultOptions();
    options.dataDir = dataDir;
    options.resourcesDir = resourcesDir;
    return options;
}

}  // namespace

TEST(PlayerPrefs, WritesAreSavedWhenTheRuntimeShutsDown) {
    support::TempDir data;
    {
        // Nothing here asks for a save: closing this scope destroys the harness, and the file must
        // exist after that.
        support::HeadlessHarness harness(OptionsWith(data.Path()));
        PlayerPrefs::SetString("ORVAN_CACHED_CLIENT_ID", "client-1");
        PlayerPrefs::SetInt("PROGRESSION_EVENTS_TRACKED_KEY", 3);
        PlayerPrefs::DeleteKey("ORVAN_CACHED_CLIENT_ID");
        // The trailing space belongs to the key, so the lookup without it below has to fall back
        // to "absent".
        PlayerPrefs::SetString("ORVAN_CACHED_GAME_CONFIG ", "{}");
    }
    EXPECT_TRUE(Files::Exists(data.Path() / PlayerPrefs::FileName));
    support::HeadlessHarness harness(OptionsWith(data.Path()));
    EXPECT_FALSE(PlayerPrefs::HasKey("ORVAN_CACHED_CLIENT_ID"));
    EXPECT_EQ(PlayerPrefs::GetInt("PROGRESSION_EVENTS_TRACKED_KEY"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("ORVAN_CACHED_GAME_CONFIG "), "{}");
    EXPECT_EQ(PlayerPrefs::GetString("ORVAN_CACHED_GAME_CONFIG", "absent"), "absent");
}

TEST(PlayerPrefs, ADamagedDatabaseIsLoggedAndKept) {
    support::TempDir data;
    Files::WriteFileAtomically(data.Path() / PlayerPrefs::FileName, std::string(2048, '!'));
    // Capturing starts before the harness, so an error logged while the runtime starts is counted
    // too.
    support::LogCapture log;
    support::HeadlessHarness harness(OptionsWith(data.Path()));
    EXPECT_FALSE(PlayerPrefs::HasKey("User_Data"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(Files::Exists(data.Path() / (std::string(PlayerPrefs::FileName) + ".damaged")));
}

TEST(Resources, ReadsFromTheApplicationsResourcesFolder) {
    support::TempDir data;
    support::TempDir resources;
    Files::CreateFolder(resources.Path() / "Configs");
    Files::WriteFileAtomically(resources.Path() / "Configs" / "GameConfig.json", std::string_view(R"({"variant":1})"));
    support::HeadlessHarness harness(OptionsWith(data.Path(), resources.Path()));
    EXPECT_EQ(Resources::LoadText("Configs/GameConfig"), R"({"variant":1})");
    EXPECT_TRUE(Resources::Exists("Configs/GameConfig"));
    EXPECT_FALSE(Resources::TryLoadText("Configs/Missing").has_value());
    EXPECT_THROW(Resources::LoadText("Configs/Missing"), IoError);
}
