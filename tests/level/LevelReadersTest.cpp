/*
 * Checks the getters that turn a loaded record's lists into values for building the scene: preset
 * balls and objects, decorations, checkers, anchors, fans, corals and lifebuoys. Each test loads a
 * short level text through the fixture and compares what the getters return, mostly as parallel
 * lists in file order. The getters differ in how they treat gaps: decorations drop an unusable
 * entry, anchors keep one under a placeholder kind, and checkers answer with zeros or nothing when
 * the level has none.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/LevelDataError.h"
#include "level/LevelFixture.h"
#include "support/LogCapture.h"

using level_test::LevelText;

// Matching is case-sensitive, so "dynamic" in lower case becomes Static without an error. A preset
// that names no body type at all ends up Static too, as the ball in the second half shows.
TEST(LevelReaders, BodyTypeTextsMapExactlyDynamicAndKinematicAllElseStatic) {
    const struct {
        const char* text;
        RigidbodyType2D type;
    } table[] = {
        {"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic},
        {"Static", RigidbodyType2D::Static},   {"static", RigidbodyType2D::Static},
        {"dynamic", RigidbodyType2D::Static},  {"", RigidbodyType2D::Static},
    };
    for (const auto& row : table) EXPECT_EQ(RigidbodyType2DFromText(row.text), row.type) << row.text;

    const level_test::LevelFixture fixture;
    const auto level = fixture.Load(LevelText(R"("ballOnScene": [{"position": [0, 0], "ballId": "BallRed"}],
        "objectsOnScene": [{"position": [0, 0], "objectId": "Chest", "rigidBodyType": "Kinematic"}])"));
    EXPECT_EQ(level.GetBallOnSceneRigidBodyTypes(), std::vector<RigidbodyType2D>{RigidbodyType2D::Static});
    EXPECT_EQ(level.GetObjectsOnSceneRigidBodyTypes(),
              std::vector<RigidbodyType2D>{RigidbodyType2D::Kinematic});
}

// Both "Ball_Blue" and "BallRed" resolve, so ball ids are accepted with or without the underscore.
// Ids and positions come from separate getters and belong together by index, which is why file
// order matters.
TEST(LevelReaders, PresetBallsAndObjectsResolveTheirKindsInFileOrder) {
    const level_test::LevelFixture fixture;
    const auto level = fixture.Load(LevelText(R"(
        "ballOnScene": [{"position": [1, 2, 7], "ballId": "Ball_Blue", "rigidBodyType": "Dynamic"},
                        {"position": [3, 4], "ballId": "BallRed", "rigidBodyType": "Static"}],
        "objectsOnScene": [{"position": [5, 6], "objectId": "Chest"}, {"position": [7, 8], "objectId": "Stone2"}])"));
    EXPECT_EQ(level.GetBallOnSceneId(), (std::vector<PrefabName>{PrefabName::BallBlue, PrefabName::BallRed}));
    EXPECT_FLOAT_EQ(level.GetBallOnScenePosition()[0].y, 2.0f);
    EXPECT_FLOAT_EQ(level.GetBallOnScenePosition()[1].x, 3.0f);
    EXPECT_EQ(level.GetObjectsOnSceneId(), (std::vector<PrefabName>{PrefabName::Chest, PrefabName::Stone2}));
    EXPECT_FLOAT_EQ(level.GetObjectsOnScenePosition()[1].y, 8.0f);
}

// Of the five entries the first and last survive: the second has an unknown name, the third no
// scale and the fourth a position with a single number. The six getters must skip the same
// entries, because callers pair the lists by index; if one kept a bad entry, later decorations
// would get another's values.
TEST(LevelReaders, DecorationsSkipUnusableEntriesInAllSixLists) {
    const level_test::LevelFixture fixture;
    const auto level = fixture.Load(LevelText(R"("groundObjects": [
        {"objectName": "DecorativeStone1", "position": [1, 1], "scale": [1, 2], "rotationZ": 10, "sortingOrderId": 3, "collider": true},
        {"objectName": "NoSuchStone", "position": [2, 2], "scale": [1, 1], "rotationZ": 20, "sortingOrderId": 4},
        {"objectName": "DecorativeGrass1", "position": [3, 3], "rotationZ": 30},
        {"objectName": "DecorativeHat", "position": [4], "scale": [1, 1]},
        {"objectName": "DecorativeGrass2", "position": [5, 5], "scale": [2, 3], "rotationZ": 50, "sortingOrderId": 6}])"));
    EXPECT_EQ(level.GetDecorativeOnSceneId(),
              (std::vector<PrefabName>{PrefabName::DecorativeStone1, PrefabName::DecorativeGrass2}));
    const auto positions = level.GetDecorativeObjectsOnScenePosition();
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_FLOAT_EQ(positions[1].x, 5.0f);
    EXPECT_FLOAT_EQ(level.GetDecorativeObjectsOnSceneScale()[1].y, 3.0f);
    // The single rotation number becomes the z part of a vector whose x stays 0. Index 1 is the
    // fifth entry of the file, hence 50.
    EXPECT_FLOAT_EQ(level.GetDecorativeObjectsOnSceneRotation()[1].z, 50.0f);
    EXPECT_FLOAT_EQ(level.GetDecorativeObjectsOnSceneRotation()[0].x, 0.0f);
    EXPECT_EQ(level.GetDecorativeSortingOrder(), (std::vector<int>{3, 6}));
    // The last entry has no collider key, which reads as false.
    EXPECT_EQ(level.GetDecorativeObjectOnSceneColliderActivity(), (std::vector<bool>{true, false}));
}

// Having no checkers is a normal state, so the getters answer 0, zero points and no rope instead
// of throwing. The message is logged again at each call, twice for two calls, and its leading tab
// and trailing space are part of the expected text.
TEST(LevelReaders, LevelWithoutCheckersReportsNoneAndLogsEachAsk) {
    const level_test::LevelFixture fixture;
    const auto level = fixture.Load(LevelText(""));
    support::LogCapture log;
    EXPECT_EQ(level.DropdownCheckerBuoyAmount(), 0);
    EXPECT_EQ(level.DropdownCheckerBuoyAmount(), 0);
    EXPECT_EQ(log.CountContaining("\t DropdownCheckerBuoyAmount checker array is NULL "), 2);
    EXPECT_FLOAT_EQ(level.GetCheckerPoints(0)[1].x, 0.0f);
    EXPECT_FALSE(level.GetDropdownCheckerBuoyRopePoints(0).has_value());
}

// Buoy positions have two numbers and get z = 0, while rope points carry their own z. A rope point
// without z still counts as a point.
TEST(LevelReaders, CheckerPointsAndRopes) {
    const level_test::LevelFixture fixture;
    const auto level = fixture.Load(LevelText(R"("_checkerOnSceneArray": [
        {"positionBuoy1": [1, 2], "positionBuoy2": [5, 2], "ropePoints": [{"x": 1, "y": 2, "z": 3}, {"x": 4, "y": 5}]},
        {"positionBuoy1": [0, 0], "positionBuoy2": [1, 0]}])"));
    const auto points = level.GetCheckerPoints(0);
    EXPECT_FLOAT_EQ(points[0].x, 1.0f);
    EXPECT_FLOAT_EQ(points[1].x, 5.0f);
    EXPECT_FLOAT_EQ(points[1].z, 0.0f);
    const auto rope = level.GetDropdownCheckerBuoyRopePoints(0);
    ASSERT_TRUE(rope.has_value());
    ASSERT_EQ(rope->size(), 2u);
    EXPECT_FLOAT_EQ((*rope)[0].z, 3.0f);
    // A checker without rope points reports no rope at all and not an empty list, so callers test
    // the optional before reading it.
    EXPECT_FALSE(level.GetDropdownCheckerBuoyRopePoints(1).has_value());
    // Once the level has a checker list the index is checked: 2 is past the two entries and
    // throws, unlike index 0 on a level without checkers.
    EXPECT_THROW((void)level.GetCheckerPoints(2), LevelDataError);
}

// positionBase becomes the wheel position and positionAnchor the anchor position. Entries with
// missing keys still count here: two bare fans and an empty lifebuoy are part of the amounts.
TEST(LevelReaders, AnchorsFansAndLifebuoys) {
    const level_test::LevelFixture fixture;
    const auto level = fixture.Load(LevelText(R"(
        "locksInGame": [{"lockColor": "red", "amount": 6, "positionBase": [1, 2], "positionAnchor": [3, 4],
                         "rotationZAnchor": 45, "ropeSegments": [{"x": 1, "y": 1}, {"x": 2, "y": 2, "z": 1}]},
                        {"lockColor": "magenta", "positionBase": [0, 0], "positionAnchor": [0, 0]}],
        "fan": [{"position": [1, 2], "fanType": "Influenced", "direction": "Right", "speed": 80},
                {"position": [3, 4]}, {"position": [5, 6]}],
        "coral": [{"position": [-1, -2], "type": "Tube"}],
        "petLifebuysOnScene": [{"locksId": ["blue", "red"], "amountToCollect": [3, 0]}, {}])"));
    EXPECT_EQ(level.GetAnchorsAmount(), 2);
    const auto anchors = level.GetAnchorsHawserParameters();
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_EQ(anchors[0].TargetObjectId(), PrefabName::BallRed);
    EXPECT_EQ(anchors[0].TargetObjectAmount(), 6);
    EXPECT_FLOAT_EQ(anchors[0].AnchorPosition().y, 4.0f);
    EXPECT_FLOAT_EQ(anchors[0].WheelPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(anchors[0].AnchorRotation(), 45.0f);
    ASSERT_EQ(anchors[0].RopePoints().size(), 2u);
    EXPECT_FLOAT_EQ(anchors[0].RopePoints()[1].z, 1.0f);
    // A colour with no matching ball gives the kind Non, but the anchor stays in the list, so its
    // size still equals GetAnchorsAmount. Missing rope segments give an empty list here, not an
    // absent one as with checkers.
    EXPECT_EQ(anchors[1].TargetObjectId(), PrefabName::Non);
    EXPECT_TRUE(anchors[1].RopePoints().empty());
    EXPECT_EQ(level.GetFanAmount(), 3);
    const auto fans = level.GetFans();
    ASSERT_EQ(fans.size(), 3u);
    EXPECT_FLOAT_EQ(fans[0].position.y, 2.0f);
    EXPECT_EQ(fans[0].fanType, "Influenced");
    EXPECT_EQ(fans[0].direction, "Right");
    EXPECT_FLOAT_EQ(fans[0].speed, 80.0f);
    EXPECT_FLOAT_EQ(fans[2].position.x, 5.0f);
    ASSERT_EQ(level.GetCorals().size(), 1u);
    EXPECT_EQ(level.GetCorals()[0].type, "Tube");
    EXPECT_FLOAT_EQ(level.GetCorals()[0].position.y, -2.0f);
    EXPECT_EQ(level.GetPetLifebuoyAmount(), 2);
    // Lock ids and amounts are parallel lists: "blue" goes with 3 and "red" with 0. The zero is
    // kept, since dropping it would shift the pairing.
    EXPECT_EQ(level.GetPetLifebuoyLockId(0), (std::vector<std::string>{"blue", "red"}));
    EXPECT_EQ(level.GetPetLifebuoyLocksAmountToCollect(0), (std::vector<int>{3, 0}));
    EXPECT_THROW((void)level.GetPetLifebuoyLockId(2), LevelDataError);
}
