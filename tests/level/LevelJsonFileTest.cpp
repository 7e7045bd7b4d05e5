/*
 * Pins the level text format at the level of keys and values, without going through the level
 * record that the game queries. Data built in memory is written to text, and that text is either
 * parsed as plain JSON to inspect its keys or parsed back into the same structure to compare
 * values. Further tests feed hand-written texts to the parser, to show which deviations it
 * tolerates (unknown or missing keys) and which it refuses (wrong types, numbers out of range, no
 * level object). Existing level files depend on these spellings, so a key that looks mistyped must
 * not be corrected on one side alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/JsonRecordError.h"
#include "level/LevelDataError.h"
#include "level/LevelJsonFile.h"

namespace {

using Keys = std::vector<std::string>;

// A record with one element in every list, so the writer shows every nested record's keys.
LevelJsonData OneOfEverything() {
    // An empty list would write no element and so hide that element's keys; a list added to the
    // format needs a line here as well as a row in the key table. The one default vertex serves
    // the spline, the mesh and the camera route, which share a record type.
    LevelJsonData data;
    auto& level = data.gameLevel;
    LevelJsonData::LevelSplineVertex vertex;
    level.ballsInGame.emplace_back();
    level.flowerBallsInGame.emplace_back();
    level.objectsInGame.emplace_back();
    level.locksInGame.emplace_back();
    level.locksInGame[0].ropeSegments.emplace_back();
    level.groundObjects.emplace_back();
    level.goal.emplace_back();
    level.key.emplace_back();
    level.ballOnScene.emplace_back();
    level.objectsOnScene.emplace_back();
    level.petLifebuysOnScene.emplace_back();
    level.spinner.emplace_back();
    level._checkerOnSceneArray.emplace_back();
    level.fan.emplace_back();
    level.coral.emplace_back();
    level.spawnRect.emplace_back();
    level.levelSplineVrtex.push_back(vertex);
    level.levelMeshes.emplace_back();
    level.levelMeshes[0].vertices.push_back(vertex);
    level.stageData.emplace_back();
    level.stageData[0].triggers.emplace_back();
    level.stageData[0].spawnRects.emplace_back();
    level._cameraStartRout.push_back(vertex);
    // Filled on purpose: the round trip can show that the field stays out of the text only if
    // there is something in it to leave out.
    level._interstageAnimCamAnimDuration = {{1.0f, 2.0f}};  // in memory only
    return data;
}

// Returns the keys in the order the document iterates them. The order checks rely on the JSON type
// keeping insertion order; one that sorts its keys would put ballsAmount ahead of levelId and
// fail.
Keys KeysOf(const engine::JsonDocument& object) {
    Keys keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

}  // namespace

// The keys are the file format: odd spellings included, in the order of the format.
TEST(LevelJsonFile, WritesEveryKeyOfTheFormatSpelledAndOrderedAsTheFormat) {
    // Parses the output as a generic document and not with the level parser, so a misspelling
    // shared by writer and reader cannot cancel itself out.
    const engine::JsonDocument doc = engine::JsonRecord::Parse(LevelJsonFile::Write(OneOfEverything()));
    const Keys vertexKeys{"position", "tangentLeft", "tangentRight", "mode", "_height"};
    const Keys checkerKeys{"active", "positionBuoy1", "positionBuoy2", "ropePoints"};
    const Keys spawnRectKeys{"positionMin", "positionMax"};
    // Each pointer is a JSON Pointer path: the empty one is the whole document, and a trailing 0
    // picks the first element of a list. The single checker is an object and not a list, so its
    // path has no index.
    const struct {
        const char* pointer;
        Keys keys;
    } table[] = {
        {"", {"gameLevel"}},
        {"/gameLevel",
         {"levelId",
          "stages",
          "movesToComplete",
          "ballsAmount",
          "score",
          "bgId",
          "ballsInGame",
          "flowerBallsInGame",
          "objectsInGame",
          "locksInGame",
          "groundObjects",
          "goal",
          "key",
          "ballOnScene",
          "objectsOnScene",
          "petLifebuysOnScene",
          "spinner",
          "checkerOnScene",
          "_checkerOnSceneArray",
          "fan",
          "coral",
          "spawnRect",
          "levelSplineVrtex",
          "levelMeshes",
          "stageData",
          "_cameraStartRout",
          "_cameraStartMovingDuration"}},
        {"/gameLevel/goal/0", {"objectToCollectID", "amountToCollect"}},
        {"/gameLevel/ballsInGame/0", {"ballId", "dropChance", "dropChanceRelative"}},
        {"/gameLevel/flowerBallsInGame/0", {"ballId", "dropChanceRelative"}},
        {"/gameLevel/objectsInGame/0", {"objectId", "objectsAmount"}},
        {"/gameLevel/locksInGame/0",
         {"lockColor", "amount", "segmentAmount", "positionBase", "positionAnchor", "rotationZAnchor",
          "ropeSegments", "ropeType"}},
        {"/gameLevel/locksInGame/0/ropeSegments/0", {"x", "y", "z"}},
        {"/gameLevel/groundObjects/0",
         {"objectName", "position", "scale", "rotationZ", "sortingOrderId", "collider", "color"}},
        {"/gameLevel/key/0", {"score"}},
        {"/gameLevel/levelSplineVrtex/0", vertexKeys},
        {"/gameLevel/_cameraStartRout/0", vertexKeys},
        {"/gameLevel/ballOnScene/0", {"position", "ballId", "rigidBodyType", "physicsInfluemce"}},
        {"/gameLevel/objectsOnScene/0", {"position", "objectId", "rigidBodyType", "physicsInfluemce"}},
        {"/gameLevel/checkerOnScene", checkerKeys},
        {"/gameLevel/_checkerOnSceneArray/0", checkerKeys},
        {"/gameLevel/spawnRect/0", spawnRectKeys},
        {"/gameLevel/petLifebuysOnScene/0",
         {"objectId", "locksId", "amountToCollect", "position", "rigidBodyType", "physicsInfluemce"}},
        {"/gameLevel/fan/0", {"position", "direction", "fanType", "speed"}},
        {"/gameLevel/spinner/0", {"objectId", "position", "color", "scale"}},
        {"/gameLevel/coral/0", {"position", "type"}},
        {"/gameLevel/levelMeshes/0",
         {"sortingLayerName", "orderLayer", "name", "spriteShapeProfileName", "vertices", "rotationZ",
          "isOpenEnded", "collider"}},
        {"/gameLevel/levelMeshes/0/vertices/0", vertexKeys},
        {"/gameLevel/stageData/0",
         {"stageMin", "stageMax", "triggers", "spawnRects", "backgroundName", "bacgroundPosition",
          "backgroundScale", "backgroundRotation", "gravity"}},
        {"/gameLevel/stageData/0/triggers/0", {"triggerMin", "triggerMax", "nextStageId"}},
        {"/gameLevel/stageData/0/spawnRects/0", spawnRectKeys},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.pointer);
        // Comparing whole vectors makes a missing, extra, renamed or moved key fail alike. A path
        // that does not exist makes at() throw, which ends the test at that row.
        EXPECT_EQ(KeysOf(doc.at(engine::JsonDocument::json_pointer(row.pointer))), row.keys);
    }
}

// Sets values that differ from the defaults, because a field the reader dropped would otherwise
// come back as its default and go unnoticed.
TEST(LevelJsonFile, ReadsBackEveryValueItWrote) {
    LevelJsonData data = OneOfEverything();
    auto& level = data.gameLevel;
    // 2^40 + 7 is 1099511627783, far beyond 32 bits, so narrowing the score anywhere on the way
    // would lose the upper part.
    level.score = (std::int64_t{1} << 40) + 7;
    level.goal[0] = {"red", 12};
    level.key[0].score = -3;
    // These three fractions are exact in binary, which is why the position can later be compared
    // with plain equality.
    level.ballOnScene[0].position = {1.5f, -2.25f, 9.0f};
    level.ballOnScene[0].physicsInfluemce = true;
    level.petLifebuysOnScene[0].locksId = {"blue", "red"};
    level.petLifebuysOnScene[0].amountToCollect = {3, 0};
    level.stageData[0].triggers[0].nextStageId = 4;
    level.levelMeshes[0].name = "rock";
    level._cameraStartMovingDuration = 0.1f;
    level.checkerOnScene.active = true;

    const std::string text = LevelJsonFile::Write(data);
    const LevelJsonData read = LevelJsonFile::Parse(text);
    // Writing the parsed data again has to give the identical text, which covers the fields not
    // compared one by one below. It also shows that numbers such as 0.1f keep a stable spelling.
    EXPECT_EQ(LevelJsonFile::Write(read), text);
    EXPECT_EQ(read.gameLevel.score, level.score);
    EXPECT_EQ(read.gameLevel.ballOnScene[0].position, level.ballOnScene[0].position);
    EXPECT_EQ(read.gameLevel.petLifebuysOnScene[0].locksId, level.petLifebuysOnScene[0].locksId);
    EXPECT_FLOAT_EQ(read.gameLevel._cameraStartMovingDuration, 0.1f);
    // Not part of the text: neither written nor read.
    EXPECT_EQ(text.find("_interstageAnimCamAnimDuration"), std::string::npos);
    EXPECT_TRUE(read.gameLevel._interstageAnimCamAnimDuration.empty());
}

// Key matching is exact, and a near miss is skipped silently instead of being reported. The
// correctly spelled physicsInfluence and backgroundPosition are near misses here, since the
// format's own keys are physicsInfluemce and bacgroundPosition. A nested value under an unknown
// key is skipped whole.
TEST(LevelJsonFile, KeyDifferingInOneLetterOrInCaseIsIgnored) {
    const LevelJsonData read = LevelJsonFile::Parse(R"({"gameLevel": {
        "movesToComplet": 5, "MovesToComplete": 6, "ballsamount": 7,
        "ballOnScene": [{"physicsInfluence": true, "BallId": "BallRed"}],
        "stageData": [{"backgroundPosition": [1, 2]}], "unknownKey": {"nested": [1, 2, 3]}}})");
    const auto& level = read.gameLevel;
    EXPECT_EQ(level.movesToComplete, 0);
    EXPECT_EQ(level.ballsAmount, 0);
    ASSERT_EQ(level.ballOnScene.size(), 1u);
    EXPECT_FALSE(level.ballOnScene[0].physicsInfluemce);
    EXPECT_EQ(level.ballOnScene[0].ballId, "");
    ASSERT_EQ(level.stageData.size(), 1u);
    EXPECT_TRUE(level.stageData[0].bacgroundPosition.empty());
}

// An empty object inside a list still makes an element, with numbers at 0 and texts and lists
// empty. The single checker exists even when the text lacks it, so its active flag has to tell
// whether the level uses one.
TEST(LevelJsonFile, AbsentKeysLeaveFieldsEmptyAndTheSingleCheckerInactive) {
    const LevelJsonData read = LevelJsonFile::Parse(R"({"gameLevel": {"stageData": [{}], "goal": [{}]}})");
    const auto& level = read.gameLevel;
    EXPECT_EQ(level.movesToComplete, 0);
    EXPECT_EQ(level.score, 0);
    EXPECT_TRUE(level.ballsInGame.empty());
    EXPECT_TRUE(level.levelMeshes.empty());
    EXPECT_FALSE(level.checkerOnScene.active);
    EXPECT_TRUE(level.checkerOnScene.positionBuoy1.empty());
    EXPECT_EQ(level.goal[0].objectToCollectID, "");
    EXPECT_EQ(level.goal[0].amountToCollect, 0);
    EXPECT_TRUE(level.stageData[0].triggers.empty());
    EXPECT_EQ(level.stageData[0].backgroundName, "");
    EXPECT_FLOAT_EQ(level._cameraStartMovingDuration, 0.0f);
}

// The message has to lead to the faulty spot: it carries the full path, including list indexes, as
// in stageData[0].stageMin[0]. A top key in the wrong case counts as absent. The amount 3000000000
// exceeds 2147483647, the largest 32-bit signed value, and is refused instead of wrapping to a
// negative number.
TEST(LevelJsonFile, RefusesTextsThatAreNoLevel) {
    const struct {
        const char* text;
        const char* named;  // what the error message names
    } table[] = {
        {"[]", "gameLevel"},
        {"{}", "gameLevel"},
        {R"({"GameLevel": {}})", "gameLevel"},
        {"no json at all", "not valid JSON"},
        {R"({"gameLevel": 5})", "should be an object"},
        {R"({"gameLevel": {"movesToComplete": "ten"}})", "gameLevel.movesToComplete"},
        {R"({"gameLevel": {"ballsAmount": 3000000000}})", "gameLevel.ballsAmount"},
        {R"({"gameLevel": {"stageData": [{"stageMin": ["a", 1]}]}})", "gameLevel.stageData[0].stageMin[0]"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.text);
        // Caught by hand because EXPECT_THROW cannot look at the message. The base exception type
        // lets a row fail with either a JSON or a level error.
        try {
            (void)LevelJsonFile::Parse(row.text);
            // Reached only when the parser accepted the text. It records the failure and lets the
            // loop go on to the remaining rows.
            ADD_FAILURE() << "parsed";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(row.named), std::string::npos) << error.what();
        }
    }
}
