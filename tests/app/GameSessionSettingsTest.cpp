/*
 * Checks how the settings text, the record's defaults and the asset's own values combine into what
 * the accessor returns. SettingsRun writes a text into a temporary resource folder and then starts
 * a run on it; the static accessor afterwards answers from that run. Faulty values are expected to
 * fall back to defaults with a logged error, not to stop the run. Because the text is read while
 * the run starts, a different text needs a new SettingsRun.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressRun.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "app/settings/GameSessionSettingsJsonData.h"
#include "core/log/Log.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using S = AccessorGameSessionSettings;

// A run whose settings text is the given one (or none at all).
struct SettingsRun {
    explicit SettingsRun(const std::string* text) : written(Write(resources, text)) {}
    // Returns a value so that it can serve as a member initializer, which places the writing
    // between the creation of the folder and the start of the run. A null text writes no file.
    static bool Write(const support::TempDir& dir, const std::string* text) {
        if (text) apptest::WriteResource(dir.Path(), "Settings/GameSessionSettings.json", *text);
        return text != nullptr;
    }
    // The order of these members matters, as they are initialized from top to bottom: folder,
    // file, log capture, run. The capture must precede the run to catch its start-up messages, and
    // the folder outlives the run because destruction goes the other way.
    support::TempDir resources;
    bool written;
    support::LogCapture log;
    apptest::ProgressRun run{apptest::Options(resources.Path())};
};

TEST(GameSessionSettings, ShippedTextHoldsEveryKeyInOrderWithItsDefault) {
    support::HeadlessHarness harness;
    const engine::JsonDocument shipped =
        engine::JsonRecord::Parse(engine::Resources::LoadText("Settings/GameSessionSettings"));
    const engine::JsonDocument defaults = engine::JsonRecord::Write(GameSessionSettingsJsonData{});
    std::vector<std::string> shippedKeys, recordKeys;
    for (const auto& item : shipped.items()) shippedKeys.push_back(item.key());
    for (const auto& item : defaults.items()) recordKeys.push_back(item.key());
    // Comparing lists, not sets, makes a changed order fail as well as a missing or extra key.
    EXPECT_EQ(shippedKeys, recordKeys);
    GameSessionSettingsJsonData loaded;
    engine::JsonRecord::Read(shipped, loaded);
    // Reads the shipped text into a record and writes it out again; equality with an untouched
    // record means no shipped value differs from its default.
    EXPECT_EQ(engine::JsonRecord::Write(loaded), defaults);
}

TEST(GameSessionSettings, TextIsReadOverTheDefaults) {
    const std::string text = R"({"_maxLifeAmount": 7, "_levelBeginTutorial": [2, 5], "_saveDelay": 0.25,
                                 "_playerDataInitDailyAdsChestRewardClaimTime": "2024-02-29T12:30:00Z"})";
    SettingsRun settings(&text);
    EXPECT_EQ(S::MaxLifeAmount(), 7);
    EXPECT_EQ(S::LevelBeginTutorial(), (std::vector<int>{2, 5}));
    EXPECT_FLOAT_EQ(S::SaveDelay(), 0.25f);
    EXPECT_EQ(S::PlayerDataInitDailyAdsChestRewardClaimTime().ToIsoString(), "2024-02-29T12:30:00Z");
    EXPECT_EQ(S::SecondsToRecieveLife(), 1200) << "absent keys keep their defaults";
    EXPECT_FLOAT_EQ(S::DropDownSpringFrequencyPerDistance(), 0.84367245f);
    EXPECT_EQ(S::UnlockGiftInitLevels(), std::vector<int>{0});
    EXPECT_FALSE(S::onPlixPlixLevelsPassed());
    EXPECT_EQ(settings.log.Count(engine::LogLevel::Error), 0);
}

TEST(GameSessionSettings, AssetOwnedValuesIgnoreTheText) {
    const std::string text = R"({"_debug": true, "_logOutput": true, "_boosterRowExplosionW": [1, 2, 3],
                                 "_bosterCrossExplosionH": [4, 5, 6], "MaxPossibleToPlayLevel": 3,
                                 "GiftTimerLevel": 9})";
    SettingsRun settings(&text);
    EXPECT_FALSE(S::DebugMode());
    EXPECT_FALSE(S::LogOutput());
    // The text asks for 1, 2, 3, yet the accessor gives the asset's numbers. The record did take
    // the text's values, as the last two checks show, so the accessor does not answer from the
    // record for these keys.
    EXPECT_EQ(S::BoosterRowExplosionW(), (std::vector<float>{8.5f, 11.5f, 13.5f}));
    EXPECT_EQ(S::BoosterCrossExplosionH(), (std::vector<float>{8.0f, 9.5f, 11.5f}));
    EXPECT_EQ(S::MaxPossibleToPlayLevel(), 551);
    EXPECT_EQ(S::GiftTimerLevel(), 4);
    // The record keeps what the text said for its own keys.
    EXPECT_EQ(settings.run.settings->Container()._boosterRowExplosionW, (std::vector<float>{1, 2, 3}));
    EXPECT_TRUE(settings.run.settings->Container()._debug);
}

TEST(GameSessionSettings, MissingOrBrokenTextLeavesEveryDefault) {
    const std::string broken = R"({"_maxLifeAmount": "many"})";
    // The cast gives both list elements the same type; a bare nullptr would keep the loop's list
    // from being deduced.
    for (const std::string* text : {static_cast<const std::string*>(nullptr), &broken}) {
        SettingsRun settings(text);
        // A missing file and a value of the wrong type are each reported once.
        EXPECT_EQ(settings.log.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(S::MaxLifeAmount(), 5);
        EXPECT_EQ(S::MaxPossibleToPlayLevel(), 551);
        EXPECT_EQ(S::GiftTimerLevel(), 4);
        EXPECT_EQ(S::LevelTutorialWithIcons(), (std::vector<int>{4, 6, 8, 10, 13, 31, 41, 55, 71, 85}));
        // The asset still goes through its enabling after the failure.
        EXPECT_TRUE(settings.log.Contains(" GameSessionSettings scriptable object OnEnable "));
    }
}

// The four errors belong to a row array that is too short, an empty force array, too many booster
// thresholds and a refill time of zero. An array longer than needed, such as the four cross
// values, is accepted without a message.
TEST(GameSessionSettings, ArraysTheReadersCannotIndexFallBackToTheirDefaults) {
    const std::string text = R"({"_boosterRowRayNum": [5, 7], "_boosterMineExplosionForce": [],
                                 "_ballAmountToSpawnBooster": [2, 3, 4, 5], "_secondsToRecieveLife": 0,
                                 "_boosterCrossRayNum": [1, 2, 3, 4]})";
    SettingsRun settings(&text);
    EXPECT_EQ(S::BoosterRowRayNum(), (std::vector<int>{5, 7, 9}));
    EXPECT_EQ(S::BoosterMineExplosionForce(), (std::vector<float>{0.7f, 0.8f, 1.0f}));
    EXPECT_EQ(S::BallAmountToSpawnBooster(), (std::vector<int>{4, 7, 12}));
    EXPECT_EQ(S::SecondsToRecieveLife(), 1200);
    EXPECT_EQ(S::BoosterCrossRayNum(), (std::vector<int>{1, 2, 3, 4})) << "longer arrays are fine";
    EXPECT_EQ(settings.log.Count(engine::LogLevel::Error), 4);
    EXPECT_TRUE(settings.log.Contains("\"_boosterRowRayNum\" holds 2 values"));
}

TEST(GameSessionSettings, BoosterSizeClassByThresholds) {
    struct Case {
        const char* thresholds;
        std::vector<std::pair<int, int>> amountToSize;
    };
    // The highest position whose threshold is reached gives the size, even when the thresholds are
    // out of order. With 4, 12, 7 an amount of 8 misses 12 but reaches the third entry, 7, so its
    // size is 3. With two thresholds the size stops at 2.
    const std::vector<Case> cases = {
        {"[4, 7, 12]", {{1, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 2}, {11, 2}, {12, 3}, {40, 3}}},
        {"[4, 12, 7]", {{3, 0}, {5, 1}, {8, 3}, {13, 3}}},
        {"[4, 7]", {{3, 0}, {6, 1}, {7, 2}, {100, 2}}},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(R"({"_ballAmountToSpawnBooster": )") + c.thresholds + "}";
        SettingsRun settings(&text);
        for (const auto& [amount, size] : c.amountToSize) {
            EXPECT_EQ(S::GetBoosterSize(amount), size) << c.thresholds << " with " << amount;
        }
    }
}

TEST(GameSessionSettings, EventDurationsAndRunValuesAreNoSettings) {
    const std::string text = R"({"WinEventDuration": 5})";
    {
        SettingsRun settings(&text);
        // Read as a constant, not through a getter; the 5 in the text has no effect on it.
        EXPECT_EQ(S::WinEventDuration, 1.0f);
        EXPECT_EQ(S::LoseEventDuration, 1.0f);
        EXPECT_EQ(S::GameProcessState(), GameProcessState::Game);
        EXPECT_FALSE(S::DataLoaded());
        S::SetBallRadius(0.45f);
        EXPECT_FLOAT_EQ(S::BallRadius(), 0.45f);
    }
    // Started after the inner block has ended the first run, so the radius of 0.45 set there must
    // not carry over.
    SettingsRun next(&text);
    EXPECT_EQ(S::BallRadius(), 0.0f) << "a new run starts from the start values";
}

TEST(GameSessionSettings, LoggerWritesWhileTheAssetsSwitchIsOn) {
    SettingsRun settings(nullptr);
    // Drops the start-up messages, among them the error for the missing text.
    settings.log.Clear();
    Log::LogOut("quiet");
    // Switched on the live asset between two calls, so the logger has to look at the switch at the
    // time of writing.
    settings.run.settings->LogOutput = true;
    Log::LogOut("loud");
    EXPECT_FALSE(settings.log.Contains("quiet"));
    EXPECT_TRUE(settings.log.Contains("<color=>loud</color>"));
}

TEST(GameSessionSettings, GetterWithoutTheAssetFailsClearly) {
    // A bare harness without a ProgressRun has no settings asset. The getter must then throw
    // instead of returning a default.
    support::HeadlessHarness harness;
    support::LogCapture log;
    EXPECT_THROW(S::MaxLifeAmount(), std::logic_error);
}

}  // namespace
