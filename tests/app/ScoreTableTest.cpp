/*
 * Checks how the score table is read from its JSON text and handed out through the static
 * accessor. Each test writes a text into a temporary resources folder, or uses the shipped one,
 * and then starts a harness that loads the table. Most tests mark storage ready by hand before
 * they read, because the text's values do not reach the accessor until then. Errors logged on the
 * way are captured and counted.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ProgressRun.h"
#include "app/assets/DataAsset.h"
#include "app/score/AccessorScoreForObjectData.h"
#include "app/score/ScoreForObjectDataSingleton.h"
#include "app/startup/StorageDriver.h"
#include "engine/scene/GameObject.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using A = AccessorScoreForObjectData;

// A run with the score table loaded from the given text (none: the shipped table) on its holder.
struct ScoreRun {
    explicit ScoreRun(const std::string* text = nullptr)
        : harness(apptest::Options(text ? Write(resources, *text) : std::filesystem::path{})) {
        // Loading comes after the harness has started with the chosen folder, so the table finds
        // the text that Write has just put there.
        table = DataAsset::Load<ScoreForObjectsScriptObj>();
        engine::CreateGameObject("Score").AddComponent<ScoreForObjectDataSingleton>(table);
    }
    // Static because it runs inside the initializer list, while the harness is still unbuilt; it
    // returns the folder so that it can go straight into the options.
    static std::filesystem::path Write(const support::TempDir& dir, const std::string& text) {
        apptest::WriteResource(dir.Path(), "Settings/ScoreForObjects.json", text);
        return dir.Path();
    }
    // The order of these members matters. The folder must exist before the harness initializer
    // writes into it, and the log must be capturing before the harness starts and the table loads.
    support::TempDir resources;
    support::LogCapture log;
    support::HeadlessHarness harness;
    std::shared_ptr<ScoreForObjectsScriptObj> table;
};

TEST(ScoreTable, TextWithOnlyAMultiplierKeepsTheOtherDefaults) {
    const std::string text = R"({"_scoreMultiplier": 1.5})";
    ScoreRun run(&text);
    StorageDriver::SetAccessorIsReadyToUse(true);
    EXPECT_FLOAT_EQ(A::ScoreMultiplier(), 1.5f);
    EXPECT_EQ(A::ScorePerMove(), 200);
    // With no list of entries in the text, a kind scores 0 instead of failing.
    EXPECT_EQ(A::GetScoreForObject(PrefabName::BallRed), 0);
}

TEST(ScoreTable, KindsScoreTheirEntryAndOthersNothing) {
    const std::string text = R"({"_scoreForObjectData": [{"_objectId": "BallRed", "_value": 10},
                                                         {"_objectId": "BallBlue", "_value": 20}]})";
    ScoreRun run(&text);
    StorageDriver::SetAccessorIsReadyToUse(true);
    EXPECT_EQ(A::GetScoreForObject(PrefabName::BallRed), 10);
    EXPECT_EQ(A::GetScoreForObject(PrefabName::BallBlue), 20);
    EXPECT_EQ(A::GetScoreForObject(PrefabName::BallGreen), 0);
    ASSERT_EQ(run.table->ObjectScores().size(), 2u);
    // Entries keep the order of the text, and the text's "_value" arrives in the field _score.
    EXPECT_EQ(run.table->ObjectScores()[0]._objectId, PrefabName::BallRed);
    EXPECT_EQ(run.table->ObjectScores()[1]._score, 20);
    EXPECT_FLOAT_EQ(A::ScoreMultiplier(), 1.1f);
}

TEST(ScoreTable, UntilStorageIsReadyTheAssetsOwnValuesApply) {
    const std::string text = R"({"_scoreMultiplier": 2.0, "_scorePerMove": 50,
                                 "_scoreForObjectData": [{"_objectId": "BallRed", "_value": 10}]})";
    ScoreRun run(&text);
    // The value set here differs from the text's 2.0, which shows which source is in force: 3.0
    // before storage is ready, 2.0 after. The entries of the text are held back in the same way,
    // so BallRed scores 0 at first and 10 later.
    run.table->SetScoreMultiplier(3.0f);
    EXPECT_FLOAT_EQ(A::ScoreMultiplier(), 3.0f);
    EXPECT_EQ(A::GetScoreForObject(PrefabName::BallRed), 0);
    // The storage driver marks storage ready at the end of its first frame.
    engine::CreateGameObject("Storage").AddComponent<StorageDriver>();
    run.harness.RunFrames(1);
    EXPECT_FLOAT_EQ(A::ScoreMultiplier(), 2.0f);
    EXPECT_EQ(A::ScorePerMove(), 50);
    EXPECT_EQ(A::GetScoreForObject(PrefabName::BallRed), 10);
}

// Kind names are matched by case, so "Ballred" is unknown, and the second BallRed is a repeat. The
// first entry wins, so the score stays 10 and not 30. That leaves two of the four entries and two
// errors, and the bad ones do not stop Stone after them from being read.
TEST(ScoreTable, UnknownAndRepeatedKindsAreLeftOutWithAnError) {
    const std::string text = R"({"_scoreForObjectData": [{"_objectId": "BallRed", "_value": 10},
                                                         {"_objectId": "Ballred", "_value": 99},
                                                         {"_objectId": "BallRed", "_value": 30},
                                                         {"_objectId": "Stone", "_value": 5}]})";
    ScoreRun run(&text);
    StorageDriver::SetAccessorIsReadyToUse(true);
    EXPECT_EQ(A::GetScoreForObject(PrefabName::BallRed), 10);
    EXPECT_EQ(A::GetScoreForObject(PrefabName::Stone), 5);
    EXPECT_EQ(run.table->ObjectScores().size(), 2u);
    EXPECT_EQ(run.log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(run.log.Contains("\"Ballred\" names no object kind"));
}

// No holder is created here, so the values are read from the table itself. A missing file costs
// one logged error and still gives a usable table.
TEST(ScoreTable, MissingTextGivesTheDefaults) {
    support::TempDir empty;
    support::LogCapture log;
    support::HeadlessHarness harness(apptest::Options(empty.Path()));
    auto table = DataAsset::Load<ScoreForObjectsScriptObj>();
    StorageDriver::SetAccessorIsReadyToUse(true);
    EXPECT_FLOAT_EQ(table->ScoreMultiplier(), 1.1f);
    EXPECT_EQ(table->ScorePerMove(), 200);
    EXPECT_TRUE(table->ScoreForObjectData().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// The score formula multiplies and truncates in 32-bit floats: with 0.7 and a score of 10 that gives 7, where
// doubles (0.699999988 x 10) would give 6. The table must hand the formula the text's value as a float.
TEST(ScoreTable, MultiplierIsTheTextsThirtyTwoBitValue) {
    const std::string text = R"({"_scoreMultiplier": 0.7,
                                 "_scoreForObjectData": [{"_objectId": "BallRed", "_value": 10}]})";
    ScoreRun run(&text);
    StorageDriver::SetAccessorIsReadyToUse(true);
    const float m = A::ScoreMultiplier();
    // Compared exactly, not with the tolerance of EXPECT_FLOAT_EQ, since a neighbouring float
    // could change the truncated score.
    EXPECT_EQ(m, 0.7f);
    // The exact product is about 6.99999988. Floats just below 7 lie about 0.00000048 apart, so it
    // rounds up to 7 when stored as a float, before the cast truncates it.
    const float product = m * static_cast<float>(A::GetScoreForObject(PrefabName::BallRed)) * 1.0f;
    EXPECT_EQ(static_cast<int>(product), 7);
    EXPECT_EQ(static_cast<int>(static_cast<double>(m) * 10.0), 6);
}

TEST(ScoreTable, ShippedTableNamesOnlyKindsOnce) {
    ScoreRun run;
    StorageDriver::SetAccessorIsReadyToUse(true);
    // Unknown and repeated kinds each log an error, so a count of 0 shows that the shipped list
    // has neither.
    EXPECT_EQ(run.log.Count(engine::LogLevel::Error), 0);
    EXPECT_FLOAT_EQ(A::ScoreMultiplier(), 1.1f);
    EXPECT_EQ(A::ScorePerMove(), 200);
    EXPECT_GT(A::GetScoreForObject(PrefabName::BallBlue), 0);
}

}  // namespace
