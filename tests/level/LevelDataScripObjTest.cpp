/*
 * Checks how LevelDataScripObj turns the JSON text of a level into a record with derived tables,
 * and how it refuses a bad text. The tests wrap a fragment of keys with LevelText, parse it with
 * LevelJsonFile and load it against the fixture's catalogue of object kinds. Load gives a new
 * record, while InsertLevelData refills an existing one, which the tests on failures and repeated
 * loads need. A refused text throws LevelDataError carrying the path of the key at fault, and
 * LevelValidator must refuse the same text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Log.h"
#include "level/LevelDataError.h"
#include "level/LevelFixture.h"
#include "level/LevelJsonFile.h"
#include "level/LevelValidator.h"
#include "support/LogCapture.h"

using level_test::LevelText;

namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// Only the keys inside gameLevel, without outer braces, because LevelText adds those. Several
// tests compare against these exact values, so a change here has to be carried into their
// expectations. Ball_Blue is spelled with an underscore on purpose, and BallGreen has weight 0 to
// show that a zero weight stays in the table instead of being dropped.
const char* const kFullLevel = R"(
    "movesToComplete": 25, "ballsAmount": 40, "bgId": 3,
    "goal": [{"objectToCollectID": "red", "amountToCollect": 10}, {"objectToCollectID": "blue", "amountToCollect": 5}],
    "ballsInGame": [{"ballId": "BallRed", "dropChanceRelative": 2}, {"ballId": "Ball_Blue", "dropChanceRelative": 1},
                    {"ballId": "BallGreen", "dropChanceRelative": 0}, {"ballId": "BallOrange", "dropChanceRelative": 3},
                    {"ballId": "BallPurple", "dropChanceRelative": 1}],
    "flowerBallsInGame": [{"dropChanceRelative": 4}, {"dropChanceRelative": 5}, {"dropChanceRelative": 6}],
    "objectsInGame": [{"objectId": "Stone", "objectsAmount": 3}, {"objectId": "Wood2", "objectsAmount": 1}],
    "key": [{"score": 1000}, {"score": 1500}, {"score": 2000}])";

// A well-formed stage with the given spawn rectangles and further keys.
std::string Stage(const std::string& spawnRects, const std::string& extra = "") {
    // The extra text is pasted straight after the spawnRects value, so it must start with its own
    // comma, as the triggers row further down does. The result is one stage object; the caller
    // adds the square brackets of stageData.
    return R"({"stageMin": [-8, 0], "stageMax": [8, 30], "bacgroundPosition": [0, 0], "backgroundScale": [1, 1],
               "gravity": [0, -9.81], "spawnRects": )" +
           spawnRects + extra + "}";
}

// One valid rectangle. Rows that need a good first entry put it at index 0, so a bad second entry
// must be reported as spawnRects[1].
const char* const kSpawnRect = R"({"positionMin": [-6, 25], "positionMax": [6, 28]})";

}  // namespace

TEST(LevelDataScripObj, FillsTheDerivedTablesInFileOrder) {
    const level_test::LevelFixture fixture;
    // The fixture always passes "test" as the file name, so only the level number is chosen here.
    const LevelDataScripObj level = fixture.Load(LevelText(kFullLevel), 7);
    EXPECT_EQ(level.LevelNum(), 7);
    EXPECT_EQ(level.LevelFileName(), "test");
    EXPECT_EQ(level.GoalObjectId(), (Strings{"red", "blue"}));
    EXPECT_EQ(level.GoalObjectAmount(), (Ints{10, 5}));
    EXPECT_EQ(level.MovesToComplete(), 25);
    EXPECT_EQ(level.BallMaxAmount(), 40);
    EXPECT_EQ(level.BgId(), 3);
    // Ball texts stay as written; their kinds resolve by kind name.
    EXPECT_EQ(level.BallIdUsedInLevel(),
              (Strings{"BallRed", "Ball_Blue", "BallGreen", "BallOrange", "BallPurple"}));
    EXPECT_EQ(level.BallSpawnChanceRelative(), (Ints{2, 1, 0, 3, 1}));
    // The second ball was written Ball_Blue, yet it resolves to the same kind as BallBlue would.
    // Text and kind share an index, so entry 1 of both lists describes the same ball.
    EXPECT_EQ(level.GetBallKindsUsedInLevel()[1], PrefabName::BallBlue);
    EXPECT_EQ(level.BallUsedByFlowerSpawnChenceRelative(), (Ints{4, 5, 6}));
    EXPECT_EQ(level.ObjectIdUsedInLevel(), (Strings{"Stone", "Wood2"}));
    EXPECT_EQ(level.ObjectIdUsedInLevelEnum(),
              (std::vector<PrefabName>{PrefabName::Stone, PrefabName::Wood2}));
    EXPECT_EQ(level.ObjectAllowedAmountOnScene(), (Ints{3, 1}));
    EXPECT_EQ(level.GetMaxAllowedOnScene(PrefabName::Stone), 3);
    // A kind that the level doesn't list gives 0 and doesn't throw, so callers need no check
    // beforehand.
    EXPECT_EQ(level.GetMaxAllowedOnScene(PrefabName::BarrelRed), 0);
    EXPECT_TRUE(level.CheckIfGoal("red"));
    EXPECT_FALSE(level.CheckIfGoal("green"));
    EXPECT_EQ(level.GetNormalizedObjectId("Ball_Red"), "BallRed");
}

TEST(LevelDataScripObj, StarScoresAreTheLowThirtyTwoBitsOfEachStep) {
    const level_test::LevelFixture fixture;
    // Scores are stored as written, not summed: 1000, 1500 and 2000 come back unchanged. Larger
    // numbers wrap into a signed 32-bit int. 4294967396 is 4294967296 + 100, so 100 is left, and
    // 2147483648 sets just the top bit, which reads as the lowest int. That value is written as
    // -2147483647 - 1 because the literal 2147483648 doesn't fit in an int.
    const struct {
        const char* keys;
        Ints scores;
    } table[] = {
        {R"([{"score": 1000}, {"score": 1500}, {"score": 2000}])", {1000, 1500, 2000}},
        {R"([{"score": 4294967396}])", {100}},
        {R"([{"score": 2147483648}])", {-2147483647 - 1}},
        {"[]", {}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.keys);
        EXPECT_EQ(fixture.Load(LevelText(std::string("\"key\": ") + row.keys)).GetStarScore(), row.scores);
    }
}

TEST(LevelDataScripObj, EmptyLevelHasNoGoalsNoKindsNoStagesAndOneUnnamedLegacyMesh) {
    const level_test::LevelFixture fixture;
    // An empty body still gives a valid gameLevel object, so this load must succeed. Absent
    // numbers become 0 and absent lists become empty.
    const LevelDataScripObj level = fixture.Load(LevelText(""));
    EXPECT_TRUE(level.GoalObjectId().empty());
    EXPECT_EQ(level.MovesToComplete(), 0);
    EXPECT_TRUE(level.BallIdUsedInLevel().empty());
    EXPECT_EQ(level.GetStageAmount(), 0);
    // Stages and meshes differ here: with no mesh keys at all there is still one mesh, called
    // "default", with no vertices. Code that loops over meshes must cope with an empty vertex
    // list.
    EXPECT_EQ(level.GetMeshesAmount(), 1);
    EXPECT_EQ(level.GetLevelMeshName(0), "default");
    EXPECT_TRUE(level.GetLevelMeshVertexPosition(0).empty());
    // The checkers and the camera route are optional values, so their absence can be told apart
    // from a list that is present but empty.
    EXPECT_FALSE(level.CheckerDataArray().has_value());
    EXPECT_FALSE(level.GetCameraStartRout().has_value());
}

TEST(LevelDataScripObj, CheckersAreTheActiveSingleOneWithBothBuoysThenTheWholeArray) {
    const level_test::LevelFixture fixture;
    // The middle entry has active set to false but is still counted: the flag matters for the
    // single checkerOnScene and not for entries of this array.
    const std::string array = R"("_checkerOnSceneArray": [{"positionBuoy1": [1, 2], "positionBuoy2": [3, 2]},
        {"active": false, "positionBuoy1": [4, 2], "positionBuoy2": [5, 2]}, {"positionBuoy1": [6, 2], "positionBuoy2": [7, 2]}])";
    // The array gives 3 in every row. An inactive single adds nothing, an active one with both
    // buoys makes 4, and an active one lacking its second buoy is skipped without an error, which
    // leaves 3. Inside the array, a missing buoy is a load failure instead, as the fault table
    // below shows.
    const struct {
        const char* single;
        int count;
    } table[] = {
        {R"({"active": false, "positionBuoy1": [0, 0], "positionBuoy2": [9, 0]})", 3},
        {R"({"active": true, "positionBuoy1": [0, 0], "positionBuoy2": [9, 0]})", 4},
        {R"({"active": true, "positionBuoy1": [0, 0]})", 3},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.single);
        const auto level =
            fixture.Load(LevelText(std::string("\"checkerOnScene\": ") + row.single + ", " + array));
        EXPECT_EQ(level.DropdownCheckerBuoyAmount(), row.count);
        // The last checker must be the array's last entry, whose second buoy is at x = 7. If the
        // single one were appended at the end, the second row would find 9 here.
        EXPECT_FLOAT_EQ(level.GetCheckerPoints(row.count - 1)[1].x, 7.0f);
    }
    // Without the array, an active single checker stands alone and the count is 1.
    const auto single = fixture.Load(
        LevelText(R"("checkerOnScene": {"active": true, "positionBuoy1": [0, 0], "positionBuoy2": [9, 0]})"));
    EXPECT_EQ(single.DropdownCheckerBuoyAmount(), 1);
}

TEST(LevelDataScripObj, LogsEachAllowedAmountWhileTheLoggerIsOn) {
    const level_test::LevelFixture fixture;
    // The switch source is global to Log, so it is cleared again right after the load; otherwise
    // later tests in the same process would run with logging on.
    Log::SetSwitchSource([] { return true; });
    support::LogCapture log;
    LevelDataScripObj level;
    level.InsertLevelData(LevelJsonFile::Parse(LevelText(kFullLevel)), "test", 1, fixture.Catalogue());
    Log::SetSwitchSource({});
    EXPECT_TRUE(log.Contains(" [ 1 ] "));
    // Despite the wording of the message, the logged ids and values come from objectsInGame: Wood2
    // is the second entry there, and 3 is the allowed amount of Stone.
    EXPECT_TRUE(log.Contains("Goal Object ID : Wood2"));
    EXPECT_TRUE(log.Contains("Goal Object Value : 3"));
}

// Every fault leaves the record it would have replaced whole and names the key at fault.
TEST(LevelDataScripObj, FailedLoadNamesTheKeyAndLeavesThePreviousRecordWhole) {
    const level_test::LevelFixture fixture;
    // The rows cover repeated names, unknown kinds, short or missing points, bad references
    // between lists and numbers out of range. Each body holds one fault, so the expected key is
    // unambiguous.
    const struct {
        const char* fault;
        // A std::string and not a char pointer, because some rows are put together at run time
        // with Stage.
        std::string body;
        // Indexes count from 0, and a repeat is blamed on the later entry: rock, sand, rock fails
        // at levelMeshes[2]. Two meshes without names count as a repeat too, and BallRed and
        // Ball_Red clash because both mean one kind. With a single stage only id 0 exists, so
        // nextStageId 1 fails. Two legacy stages with one rectangle fail at spawnRect[1], the
        // entry that is absent.
        const char* key;
    } table[] = {
        {"repeated mesh name", R"("levelMeshes": [{"name": "rock"}, {"name": "sand"}, {"name": "rock"}])",
         "gameLevel.levelMeshes[2].name"},
        {"two unnamed meshes", R"("levelMeshes": [{}, {}])", "gameLevel.levelMeshes[1].name"},
        {"repeated goal id", R"("goal": [{"objectToCollectID": "red"}, {"objectToCollectID": "red"}])",
         "gameLevel.goal[1].objectToCollectID"},
        {"empty goal id", R"("goal": [{"amountToCollect": 3}])", "gameLevel.goal[0].objectToCollectID"},
        {"unknown extra kind", R"("objectsInGame": [{"objectId": "Dragon"}])",
         "gameLevel.objectsInGame[0].objectId"},
        {"extra kind named by its template only", R"("objectsInGame": [{"objectId": "StoneIcon"}])",
         "gameLevel.objectsInGame[0].objectId"},
        {"one kind by member name and by older id",
         R"("objectsInGame": [{"objectId": "BallRed"}, {"objectId": "Ball_Red"}])",
         "gameLevel.objectsInGame[1].objectId"},
        {"unknown ball kind", R"("ballsInGame": [{"ballId": "BallPink"}])",
         "gameLevel.ballsInGame[0].ballId"},
        {"short stage corner", R"("stageData": [{"stageMin": [1], "stageMax": [2, 2]}])",
         "gameLevel.stageData[0].stageMin"},
        {"missing background scale",
         R"("stageData": [{"stageMin": [0, 0], "stageMax": [2, 2], "bacgroundPosition": [0, 0], "gravity": [0, -9]}])",
         "gameLevel.stageData[0].backgroundScale"},
        {"short spawn corner",
         R"("stageData": [)" +
             Stage(std::string("[") + kSpawnRect + R"(, {"positionMin": [], "positionMax": [1, 1]}])") + "]",
         "gameLevel.stageData[0].spawnRects[1].positionMin"},
        {"trigger to a stage that does not exist",
         R"("stageData": [)" +
             Stage(std::string("[") + kSpawnRect + "]",
                   R"(, "triggers": [{"triggerMin": [0, 0], "triggerMax": [1, 1], "nextStageId": 1}])") +
             "]",
         "gameLevel.stageData[0].triggers[0].nextStageId"},
        {"legacy stage without spawn rectangle",
         R"("stages": 2, "spawnRect": [{"positionMin": [0, 0], "positionMax": [1, 1]}])",
         "gameLevel.spawnRect[1]"},
        {"short mesh vertex",
         R"("levelMeshes": [{"name": "a", "vertices": [{"position": [0, 0], "tangentLeft": [0]}]}])",
         "gameLevel.levelMeshes[0].vertices[0].tangentLeft"},
        {"legacy mesh vertex without tangents", R"("levelSplineVrtex": [{"position": [0, 0]}])",
         "gameLevel.levelSplineVrtex[0].tangentLeft"},
        {"unknown tangent mode",
         R"("levelMeshes": [{"name": "a", "vertices": [{"position": [0, 0], "tangentLeft": [0, 0], "tangentRight": [0, 0], "mode": 7}]}])",
         "gameLevel.levelMeshes[0].vertices[0].mode"},
        {"camera route point without position",
         R"("_cameraStartRout": [{"position": [0, 0]}, {"tangentLeft": [1, 1]}])",
         "gameLevel._cameraStartRout[1].position"},
        {"preset ball of no kind",
         R"("ballOnScene": [{"position": [0, 0], "ballId": "BallRed"}, {"position": [0, 1], "ballId": "Red"}])",
         "gameLevel.ballOnScene[1].ballId"},
        {"preset ball named by its template",
         R"("ballOnScene": [{"position": [0, 0], "ballId": "BallRedIcon"}])",
         "gameLevel.ballOnScene[0].ballId"},
        {"preset ball without position", R"("ballOnScene": [{"ballId": "BallRed"}])",
         "gameLevel.ballOnScene[0].position"},
        {"preset object of no kind", R"("objectsOnScene": [{"position": [0, 0], "objectId": "Kraken"}])",
         "gameLevel.objectsOnScene[0].objectId"},
        {"checker buoy without point", R"("_checkerOnSceneArray": [{"positionBuoy1": [0, 0]}])",
         "gameLevel._checkerOnSceneArray[0].positionBuoy2"},
        {"anchor without wheel", R"("locksInGame": [{"lockColor": "red", "positionAnchor": [0, 0]}])",
         "gameLevel.locksInGame[0].positionBase"},
        {"lifebuoy amounts not matching its locks",
         R"("petLifebuysOnScene": [{"locksId": ["red", "blue"], "amountToCollect": [3]}])",
         "gameLevel.petLifebuysOnScene[0].amountToCollect"},
        {"negative moves", R"("movesToComplete": -1)", "gameLevel.movesToComplete"},
        {"too many balls on the field", R"("ballsAmount": 1000000)", "gameLevel.ballsAmount"},
        {"too many legacy stages", R"("stages": 100000)", "gameLevel.stages"},
        {"negative draw weight", R"("ballsInGame": [{"ballId": "BallRed", "dropChanceRelative": -5}])",
         "gameLevel.ballsInGame[0].dropChanceRelative"},
        {"huge goal amount", R"("goal": [{"objectToCollectID": "red", "amountToCollect": 2000000000}])",
         "gameLevel.goal[0].amountToCollect"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.fault);
        LevelDataScripObj record;
        // A full record is loaded first so that there is something to lose. Its name and number
        // differ from those of the failing load, so even a partial overwrite would show.
        record.InsertLevelData(LevelJsonFile::Parse(LevelText(kFullLevel)), "before", 4, fixture.Catalogue());
        try {
            record.InsertLevelData(LevelJsonFile::Parse(LevelText(row.body)), "after", 5,
                                   fixture.Catalogue());
            // Reached only when the bad text loads without throwing; without this line the key
            // comparison would simply be skipped.
            ADD_FAILURE() << "loaded";
        } catch (const LevelDataError& error) {
            EXPECT_EQ(error.Key(), row.key) << error.what();
        }
        // The checks take in plain values, copied lists and the lookup by kind, since a load that
        // failed halfway could have changed some of them and not others.
        EXPECT_EQ(record.LevelNum(), 4);
        EXPECT_EQ(record.LevelFileName(), "before");
        EXPECT_EQ(record.GoalObjectId(), (Strings{"red", "blue"}));
        EXPECT_EQ(record.ObjectIdUsedInLevel(), (Strings{"Stone", "Wood2"}));
        EXPECT_EQ(record.GetMaxAllowedOnScene(PrefabName::Stone), 3);
        EXPECT_EQ(record.GetStarScore(), (Ints{1000, 1500, 2000}));
        EXPECT_EQ(record.MovesToComplete(), 25);
        // The validator gives the same verdict without a record.
        EXPECT_THROW(LevelValidator::Validate(LevelJsonFile::Parse(LevelText(row.body)), fixture.Catalogue()),
                     LevelDataError);
    }
}

TEST(LevelDataScripObj, LaterLoadWithoutExtraKindsEmptiesTheirTables) {
    const level_test::LevelFixture fixture;
    LevelDataScripObj record;
    record.InsertLevelData(LevelJsonFile::Parse(LevelText(kFullLevel)), "first", 1, fixture.Catalogue());
    // The second text has no goal key either, so the goals of the first load must go as well. A
    // load replaces the whole record and never merges with the old one.
    record.InsertLevelData(LevelJsonFile::Parse(LevelText(R"("objectsInGame": [])")), "second", 2,
                           fixture.Catalogue());
    EXPECT_TRUE(record.ObjectIdUsedInLevel().empty());
    EXPECT_TRUE(record.ObjectIdUsedInLevelEnum().empty());
    EXPECT_TRUE(record.ObjectAllowedAmountOnScene().empty());
    // The lookup by kind has to be emptied along with the lists; a stale entry would still answer
    // 3 for Stone.
    EXPECT_EQ(record.GetMaxAllowedOnScene(PrefabName::Stone), 0);
    EXPECT_FALSE(record.CheckIfGoal("red"));
}
