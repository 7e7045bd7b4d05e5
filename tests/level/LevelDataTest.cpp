/*
 * Drives LevelData through the events the game uses and checks which record gets filled and which
 * event follows. A request raised through PrepareLevelToLaunch makes LevelData take a text from
 * the JSONBank and fill the current level in LevelStorage, after which level-ready or load-failed
 * is raised. LoadInspectLevel fills a separate record and reports through its return value. The
 * last test covers how LevelBankResources fills a bank from numbered files on disk.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventsHolderCommon.h"
#include "engine/io/ResourceFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "level/EventsHolderLevel.h"
#include "level/LevelBankResources.h"
#include "level/LevelData.h"
#include "level/LevelFixture.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using level_test::LevelText;

namespace {

// Goal id and move count together identify a level in the assertions. The defaults add a stage and
// a ball, so the text given here can stay this short.
std::string GoalLevel(const std::string& goalId, int moves) {
    return level_test::WithPlayableDefaults(LevelText(R"("movesToComplete": )" + std::to_string(moves) +
                                                      R"(, "goal": [{"objectToCollectID": ")" + goalId +
                                                      R"(", "amountToCollect": 3}])"));
}

// A scene with the level bank (three levels), the level store, the catalogue and LevelData, and a record of
// every level-ready and load-failed raised, with what the current level held when level-ready was heard.
class LevelDataTest : public ::testing::Test {
protected:
    LevelDataTest() {
        engine::GameObject& bankObject = engine::CreateGameObject("LevelBank");
        bank = &bankObject.AddComponent<JSONBank>();
        // The two lists run in parallel: entry i holds the text and path of level i + 1. A test
        // that adds a level must push to both.
        bank->m_JsonFiles = {GoalLevel("red", 11), GoalLevel("blue", 22), GoalLevel("green", 33)};
        bank->_path = {"Levels Json/Level 1", "Levels Json/Level 2", "Levels Json/Level 3"};
        ObjectsStorage::Require().SetPlayableObjectPrefabHolder(fixture.Catalogue());
        engine::GameObject& dataObject = engine::CreateGameObject("LevelData");
        levelData = &dataObject.AddComponent<LevelData>();
        levelData->_levelBankPrefab = &bankObject;
        EventsHolderCommon::OnLevelReadyToLaunch.Subscribe(onReady);
        EventsHolderLevel::OnLevelLoadFailed.Subscribe(onFailed);
    }
    // Both handlers capture this, and the events are not members of the test, so a handler left
    // subscribed would be called on a destroyed object.
    ~LevelDataTest() override {
        EventsHolderCommon::OnLevelReadyToLaunch.Unsubscribe(onReady);
        EventsHolderLevel::OnLevelLoadFailed.Unsubscribe(onFailed);
    }

    LevelDataScripObj& Current() { return *LevelStorage::Require().CurrentLevel(); }
    LevelDataScripObj& Inspected() { return *LevelStorage::Require().InspectedLevel(); }

    level_test::LevelFixture fixture;
    JSONBank* bank = nullptr;
    LevelData* levelData = nullptr;
    std::vector<std::string> heard;
    // The record is read while the event is being raised, so an entry such as "ready 2 blue 22"
    // proves that the fill came first. The call at(0) throws on a level without goals, so levels
    // meant to become ready need one.
    Delegate<void()> onReady{[this] {
        const auto& level = *LevelStorage::Require().CurrentLevel();
        heard.push_back("ready " + std::to_string(level.LevelNum()) + " " + level.GoalObjectId().at(0) + " " +
                        std::to_string(level.MovesToComplete()));
    }};
    Delegate<void(int)> onFailed{
        [this](int levelNum) { heard.push_back("failed " + std::to_string(levelNum)); }};
};

}  // namespace

TEST_F(LevelDataTest, PrepareLevelLoadsBankTextNumberMinusOneAndRaisesLevelReadyOnceAfterTheFill) {
    EventsHolderCommon::PrepareLevelToLaunch(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"ready 2 blue 22"}));
    EXPECT_EQ(Current().LevelFileName(), "Levels Json/Level 2");
    EventsHolderCommon::PrepareLevelToLaunch(1);
    EXPECT_EQ(heard.back(), "ready 1 red 11");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(LevelDataTest, InspectedLevelLoadsWithoutRaisingAnythingOrTouchingTheCurrentLevel) {
    EventsHolderCommon::PrepareLevelToLaunch(1);
    // Drops the "ready" entry of the first load, so that anything heard afterwards must come from
    // the inspection.
    heard.clear();
    EXPECT_TRUE(levelData->LoadInspectLevel(3));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Inspected().LevelNum(), 3);
    EXPECT_EQ(Inspected().GoalObjectId().at(0), "green");
    EXPECT_EQ(Current().LevelNum(), 1);
}

TEST_F(LevelDataTest, LevelThatCannotBeLoadedRaisesLoadFailedLogsOneErrorAndKeepsTheRecord) {
    // Level 4 is valid JSON with a repeated goal, and level 5 is cut off in the middle of an
    // array, so the two fail at different steps: one on a key, the other in parsing.
    bank->m_JsonFiles.push_back(
        LevelText(R"("goal": [{"objectToCollectID": "red"}, {"objectToCollectID": "red"}])"));
    bank->_path.push_back("Levels Json/Level 4");
    bank->m_JsonFiles.push_back("{\"gameLevel\": [");
    bank->_path.push_back("Levels Json/Level 5");
    const struct {
        int level;
        const char* named;
    } table[] = {
        {0, "levels 1 to 5"},
        {6, "levels 1 to 5"},
        {-3, "levels 1 to 5"},
        {4, "Level 4 (\"Levels Json/Level 4\") cannot be loaded: key 'gameLevel.goal[1].objectToCollectID'"},
        {5, "not valid JSON"},
    };
    // Gives the current level known content, so the checks at the end of each row can tell that a
    // failure left it alone.
    EventsHolderCommon::PrepareLevelToLaunch(2);
    for (const auto& row : table) {
        SCOPED_TRACE(row.level);
        heard.clear();
        // A new capture for each row keeps the error count from adding up across rows.
        support::LogCapture log;
        EventsHolderCommon::PrepareLevelToLaunch(row.level);
        // The event carries the number that was asked for, even when it lies outside the bank,
        // such as -3.
        EXPECT_EQ(heard, std::vector<std::string>{"failed " + std::to_string(row.level)});
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(row.named)) << (log.Entries().empty() ? "" : log.Entries().back().message);
        EXPECT_EQ(Current().LevelNum(), 2);
        EXPECT_EQ(Current().GoalObjectId().at(0), "blue");
    }
    EXPECT_FALSE(levelData->LoadInspectLevel(9));
    EXPECT_EQ(heard.size(), 1u);  // the inspected road raises nothing
}

TEST_F(LevelDataTest, TheBankIsFoundThroughItsObjectAndBoundsTheLastPlayableLevel) {
    EXPECT_EQ(levelData->JSONBank(), bank);
    // The result is the smaller of the wanted level and the bank's size: 551 gives 3, and 2 stays
    // 2.
    EXPECT_EQ(levelData->LastPlayableLevel(551), 3);
    EXPECT_EQ(levelData->LastPlayableLevel(2), 2);

    // The bank can be reached directly or through the prefab object, so both are cleared to get a
    // LevelData with no bank at all.
    levelData->SetJSONBank(nullptr);
    levelData->_levelBankPrefab = nullptr;
    EXPECT_EQ(levelData->LastPlayableLevel(551), 0);
    support::LogCapture log;
    EventsHolderCommon::PrepareLevelToLaunch(1);
    EXPECT_EQ(heard, std::vector<std::string>{"failed 1"});
    EXPECT_TRUE(log.Contains("there is no level bank"));
}

TEST_F(LevelDataTest, DisabledLevelDataNoLongerHearsPrepareLevel) {
    levelData->GetGameObject().SetActive(false);
    EventsHolderCommon::PrepareLevelToLaunch(1);
    EXPECT_TRUE(heard.empty());
    levelData->GetGameObject().SetActive(true);
    EventsHolderCommon::PrepareLevelToLaunch(1);
    // Exactly one entry shows that switching back on subscribes once and that the request made
    // while inactive isn't replayed.
    EXPECT_EQ(heard.size(), 1u);
}

TEST(LevelBank, AGapInTheLevelFilesEndsTheBankThereAndIsLogged) {
    support::TempDir dir;
    const std::filesystem::path folder = dir.Path() / std::string(LevelBankResources::Folder);
    std::filesystem::create_directories(folder);
    const engine::ResourceFolder resources(dir.Path());
    JSONBank bank;
    {
        support::LogCapture log;
        // The folder exists but holds no files, so this tests a missing first level and not a
        // missing folder.
        EXPECT_EQ(LevelBankResources::Fill(bank, resources), 0);
        EXPECT_TRUE(log.Contains("The level bank is empty: Levels Json/Level 1 is missing"));
    }
    // Level 3 is left out to make the gap. Level 12 checks that the highest level is found by
    // number, since as text "Level 4" sorts after "Level 12". The stream is a temporary, so each
    // file is closed before Fill reads the folder.
    for (const int level : {1, 2, 4, 12})
        std::ofstream(folder / ("Level " + std::to_string(level) + ".json")) << "{}";
    support::LogCapture log;
    EXPECT_EQ(LevelBankResources::Fill(bank, resources), 2);
    EXPECT_EQ(bank.m_JsonFiles.size(), 2u);
    EXPECT_TRUE(log.Contains("Levels Json/Level 3 is missing: the level bank ends at level 2"));
    EXPECT_TRUE(log.Contains("up to level 12"));
    // With 4 and 12 gone nothing follows level 2, so the same result of 2 is now a normal end and
    // must log no error.
    std::filesystem::remove(folder / "Level 4.json");
    std::filesystem::remove(folder / "Level 12.json");
    support::LogCapture quiet;
    EXPECT_EQ(LevelBankResources::Fill(bank, resources), 2);
    EXPECT_EQ(quiet.Count(engine::LogLevel::Error), 0);
}
