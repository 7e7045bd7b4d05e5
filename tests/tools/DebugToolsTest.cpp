/*
 * Tests the developer tools that run inside the game: the debug panel, the wallet and stock
 * buttons, the level launcher, the frame-rate meter and the build flag reader. Each test builds
 * its objects in a headless engine, calls the component directly or runs frames, and then reads
 * labels, events, player data or the captured log. The harness or fixture has to exist before the
 * first game object is created, and a frame is run where a component needs its start-up.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ProgressRun.h"
#include "app/player/AccessorPlayerData.h"
#include "core/banks/JSONBank.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UILabel.h"
#include "level/LevelData.h"
#include "level/LevelFixture.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"
#include "tools/DebugButtonsController.h"
#include "tools/DebugFlagHolder.h"
#include "tools/DebugLaunchLevel.h"
#include "tools/DebugListener.h"
#include "tools/FpsOutput.h"

namespace {

TEST(DebugListenerTest, ShowsItsObjectOnlyInDebugMode) {
    for (const bool debugMode : {false, true}) {
        // A fresh run for each mode, with the setting in place before the listener is added and
        // its first frame runs.
        apptest::ProgressRun run;
        run.settings->DebugMode = debugMode;
        engine::GameObject& object = engine::CreateGameObject("Debug Panel");
        object.AddComponent<DebugListener>();
        run.harness.RunFrames(1);
        EXPECT_EQ(object.ActiveSelf(), debugMode);
    }
}

TEST(DebugButtonsTest, ChangeTheWalletAndStockThroughThePlayerData) {
    apptest::ProgressRun run;
    run.ConstructPlayer([](EvilPlayerProgressContainer& record) {
        record.Coins = 0;
        // Stocks start above zero, so the zeros checked after the removal come from the button.
        record.Pistol = 2;
        record.Booster3 = 5;
    });
    apptest::EventRecorder<int> coins{EventsHolderPlayerData::OnCoinAmountChanged};
    auto& buttons = engine::CreateGameObject("Debug Buttons").AddComponent<DebugButtonsController>();
    buttons.RemoveCoins();
    // The wallet is already at 0, yet the removal still raises the event, once and with the value
    // 0.
    EXPECT_EQ(coins.calls, (std::vector<std::tuple<int>>{{0}}));
    buttons.CoinsAdded();
    EXPECT_EQ(AccessorPlayerData::Coins(), 1000);
    buttons.RemoveCoins();
    EXPECT_EQ(AccessorPlayerData::Coins(), 0);
    buttons.RemoveBoostersAndPowerups();
    EXPECT_EQ(AccessorPlayerData::Pistol(), 0);
    EXPECT_EQ(AccessorPlayerData::BoosterMine(), 0);

    engine::GameObject& panel = engine::CreateGameObject("Panel");
    buttons.ObjectActivityState(panel);
    EXPECT_FALSE(panel.ActiveSelf());
    // The same call toggles: the first hides the panel, the second shows it again.
    buttons.ObjectActivityState(panel);
    EXPECT_TRUE(panel.ActiveSelf());
}

// A launcher over a bank of three levels.
class DebugLaunchLevelTest : public testing::Test {
protected:
    // Builds the launcher's surroundings in order: the bank, the catalogue that levels take their
    // prefabs from, the level data pointing at the bank, and last the launcher with its input
    // field. The closing frame lets the new components start.
    DebugLaunchLevelTest() {
        engine::GameObject& bankObject = engine::CreateGameObject("LevelBank");
        auto& bank = bankObject.AddComponent<JSONBank>();
        // Each level has its own move count, which tells later which one was loaded: 22 can only
        // be level 2.
        for (int moves : {11, 22, 33}) {
            bank.m_JsonFiles.push_back(
                level_test::LevelText("\"movesToComplete\": " + std::to_string(moves)));
        }
        ObjectsStorage::Require().SetPlayableObjectPrefabHolder(fixture.Catalogue());
        auto& levelData = engine::CreateGameObject("LevelData").AddComponent<LevelData>();
        levelData._levelBankPrefab = &bankObject;
        engine::GameObject& launcherObject = engine::CreateGameObject("Launcher");
        launcher = &launcherObject.AddComponent<DebugLaunchLevel>();
        field = &launcherObject.AddComponent<engine::InputField>();
        launcher->_inputField = field;
        // The number is held statically, so a value left by an earlier test would otherwise carry
        // over.
        DebugLaunchLevel::SetLevelNum(0);
        fixture.Harness().RunFrames(1);
    }
    int InspectedMoves() const { return LevelStorage::Require().InspectedLevel()->MovesToComplete(); }

    // Declared first, so the engine is up before the log and the recorder attach, and goes down
    // after they have let go.
    level_test::LevelFixture fixture;
    support::LogCapture log;
    DebugLaunchLevel* launcher = nullptr;
    engine::InputField* field = nullptr;
    apptest::EventRecorder<> opened{EventsHolderPopUpLayouts::OnOpenLayoutPlay};
};

TEST_F(DebugLaunchLevelTest, StepsTheNumberNeverBelowOneAndShowsIt) {
    launcher->IncreaseLevelNum();
    EXPECT_EQ(field->Text(), "1");
    // At 1 the step down has no effect, so the number stays 1.
    launcher->DecreaseLevelNum();
    EXPECT_EQ(DebugLaunchLevel::LevelNum(), 1);
    // Typed text takes another route than the steps: "x7" is no number and gives 0, which the
    // lower bound of the step down does not prevent.
    field->SetText("x7");
    launcher->EnteredLevelNum();
    EXPECT_EQ(DebugLaunchLevel::LevelNum(), 0);
    field->SetText("3");
    launcher->EnteredLevelNum();
    EXPECT_EQ(DebugLaunchLevel::LevelNum(), 3);
}

TEST_F(DebugLaunchLevelTest, LaunchesALevelOfTheBankAndRefusesOthers) {
    DebugLaunchLevel::SetLevelNum(2);
    EXPECT_TRUE(launcher->LaunchLevel());
    EXPECT_EQ(InspectedMoves(), 22);
    EXPECT_EQ(opened.calls.size(), 1u);
    // 0 and 4 lie just outside the bank's levels 1 to 3. Each refusal logs one error and leaves
    // the inspected level and the count of opened layouts as they were.
    for (int level : {0, 4}) {
        DebugLaunchLevel::SetLevelNum(level);
        EXPECT_FALSE(launcher->LaunchLevel());
    }
    EXPECT_EQ(InspectedMoves(), 22);
    EXPECT_EQ(opened.calls.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST(FpsOutputTest, WarmsUpThenShowsHighestLowestAndAverageRates) {
    engine::RuntimeOptions options = support::HeadlessHarness::DefaultOptions();
    options.frameTime = 0.016f;
    support::HeadlessHarness harness(options);
    engine::GameObject& meter = engine::CreateGameObject("Fps");
    auto& fps = meter.AddComponent<FpsOutput>();
    auto& max = engine::CreateGameObject("Max", &meter.GetTransform()).AddComponent<engine::UILabel>();
    auto& average =
        engine::CreateGameObject("Average", &meter.GetTransform()).AddComponent<engine::UILabel>();
    fps._fpsMaxText = {&max};
    fps._fpsText = {&average};
    // The two runs end at 2.9 and 3.1 seconds, on either side of the warm-up's end, so the first
    // still finds no maximum and an empty label.
    harness.RunSeconds(2.9);
    EXPECT_EQ(fps.FpsMax(), -1);
    EXPECT_EQ(max.Text(), "");
    harness.RunSeconds(0.2);
    EXPECT_EQ(fps.Fps(), 62);  // 1 / 0.016 = 62.5
    EXPECT_EQ(fps.FpsMax(), 62);
    EXPECT_EQ(fps.FpsMin(), 62);
    EXPECT_EQ(max.Text(), " 62");
    EXPECT_EQ(average.Text(), " 62");
    fps.Resset();
    // The reset extremes lie below and above the measured 62, so a new rate like it would replace
    // both.
    EXPECT_EQ(fps.FpsMax(), -1);
    EXPECT_EQ(fps.FpsMin(), 666);
}

TEST(DebugFlagHolderTest, ReadsTheDebugFlagAndRefusesMissingOrDamagedText) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    auto& holder = engine::CreateGameObject("Flags").AddComponent<DebugFlagHolder>();
    harness.RunFrames(1);
    EXPECT_FALSE(holder.loadedFlag);
    EXPECT_FALSE(holder.GetDebugFlag());
    // The flag is a string here where a boolean is needed, so the whole load is refused.
    holder._buildSettingsJson = "{\"_debugMode\": \"yes\"}";
    EXPECT_FALSE(holder.LoadBuildToolData());
    holder._buildSettingsJson = R"({"_debugMode": true, "_buildName": "reef", "_gradleVersionRowNum": 3})";
    EXPECT_TRUE(holder.GetDebugFlag());
    EXPECT_EQ(holder.BuildToolDataObj._buildName, "reef");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

}  // namespace
