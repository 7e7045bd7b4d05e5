/*
 * Checks how an offline configuration is chosen and loaded: a variant is drawn by weight from a
 * list, remembered in PlayerPrefs, and its name picks the document to load. UseVariants writes the
 * list and a document for A alone into a temporary resource folder and restarts the runtime on it.
 * The tests steer the choice by deleting or overwriting the stored key and by scripting the random
 * source. Failed loads are recognised by a null result together with the logged message.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "TestConfigData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/RandomSource.h"
#include "services/common/ServiceAssets.h"
#include "services/config/OfflineConfigDataLoader.h"

namespace services_test {
namespace {

using engine::PlayerPrefs;

class OfflineConfigTest : public ServicesFixture {
protected:
    void UseVariants(const std::string& variants) {
        WriteText(resources.Path() / "Configs/VariantConfig.json", variants);
        WriteText(resources.Path() / "Configs/GameConfig_A.json", ConfigDocument("A", 11));
        // Scripted random values and registered assets belong to a run, so tests set them up after
        // this call.
        RestartWithResources(resources.Path());
    }
    std::string Select() const {
        return OfflineVariantSelector(std::make_shared<GeneratedFileSettings>()).Select();
    }

    OfflineConfigDataLoader loader;
    support::TempDir resources;
};

constexpr const char* TwoVariants = R"({"Variants":[{"variant":"A","weight":1},{"variant":"B","weight":3}]})";

TEST_F(OfflineConfigTest, TheVariantIsDrawnByWeightOncePerInstallation) {
    UseVariants(TwoVariants);
    int drawnA = 0;
    for (int installation = 0; installation < 200; ++installation) {
        // Without the stored choice the next Select has to draw again, as on a new installation.
        PlayerPrefs::DeleteKey(OfflineVariantSelector::PlayerPrefsKey);
        drawnA += Select() == "A" ? 1 : 0;
    }
    // A has weight 1 out of 4, so 200 draws should give about 50; anything from 30 to 70 passes.
    EXPECT_NEAR(drawnA, 50, 20);

    PlayerPrefs::DeleteKey(OfflineVariantSelector::PlayerPrefsKey);
    // The weights add up to 4. A drawn 3.9 lies beyond A's share, which ends at 1, and so picks B;
    // 0.5 would pick A, which would show up in the next Select if it drew again.
    engine::Random::Source().ScriptFloats({3.9f, 0.5f});
    EXPECT_EQ(Select(), "B");
    EXPECT_EQ(Select(), "B");  // kept: the scripted 0.5 is not drawn
    Restart();
    EXPECT_EQ(Select(), "B");
    EXPECT_EQ(OfflineVariantSelector(std::make_shared<GeneratedFileSettings>()).GetAllVariantsInString(),
              "A|B");
}

TEST_F(OfflineConfigTest, LoadingTheDrawnVariantMakesItsDocumentCurrentAndReportsIt) {
    UseVariants(TwoVariants);
    engine::Random::Source().ScriptFloats({0.5f});
    auto document = loader.Load<TestConfigData>();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(AConfigData::Current(), document);
    EXPECT_EQ(document->levels.at(0).moves, 11);
    EXPECT_TRUE(log.Contains("Loading Variant: A,force? (False)"));
    auto tracker =
        services::ServiceAssets::Current().Get<GameConfigurationTracker>("GameConfigurationTracker");
    EXPECT_EQ(tracker->userData().config, "A");
    AnalyticsDictionary properties;
    tracker->GetUserData().Populate(properties);
    EXPECT_EQ(properties, (AnalyticsDictionary{{"config", std::string("A")},
                                               {"game_configuration_module_version", std::string("1.6.8")}}));

    // B has no document.
    PlayerPrefs::SetString(OfflineVariantSelector::PlayerPrefsKey, "B");
    // The failed load returns null but leaves the document of A current.
    EXPECT_EQ(loader.Load<TestConfigData>(), nullptr);
    EXPECT_TRUE(log.Contains("Couldn't find 'Configs/GameConfig_B' file on a Resource folder. Variant = B"));
    EXPECT_EQ(AConfigData::Current(), document);
}

TEST_F(OfflineConfigTest, NoVariantNoListOrAVariantNamingAPathLoadsNothing) {
    // With all weights at zero no variant can be drawn, and the empty result must not be stored as
    // a choice.
    UseVariants(R"({"Variants":[{"variant":"A","weight":0},{"variant":"B","weight":0}]})");
    EXPECT_EQ(loader.Load<TestConfigData>(), nullptr);
    EXPECT_TRUE(log.Contains("Bad variant selection. Variant is null or empty :: variant = "));
    EXPECT_FALSE(PlayerPrefs::HasKey(OfflineVariantSelector::PlayerPrefsKey));

    // A stored name becomes part of a resource path, so names containing a path separator are
    // refused, with one log line for each of the two.
    for (const char* stored : {"../Configs/GameConfig_A", "sub/A"}) {
        PlayerPrefs::SetString(OfflineVariantSelector::PlayerPrefsKey, stored);
        EXPECT_EQ(loader.Load<TestConfigData>(), nullptr) << stored;
    }
    EXPECT_EQ(log.CountContaining("Variant cannot name a configuration"), 2);
    EXPECT_EQ(AConfigData::Current(), nullptr);

    PlayerPrefs::DeleteKey(OfflineVariantSelector::PlayerPrefsKey);
    // The stored choice is gone too, so the loader has to go back to the list and finds it
    // missing.
    std::filesystem::remove(resources.Path() / "Configs/VariantConfig.json");
    EXPECT_EQ(loader.Load<TestConfigData>(), nullptr);
    EXPECT_TRUE(log.Contains("Couldn't find 'Configs/VariantConfig' file on a Resource folder"));
}

}  // namespace
}  // namespace services_test
