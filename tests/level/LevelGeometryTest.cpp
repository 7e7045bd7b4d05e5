/*
 * Checks what a loaded level answers about its geometry: stage rectangles, spawn rectangles,
 * triggers, backgrounds, gravity, the camera's start route and its ground meshes. Each test builds
 * a level text, has the fixture load it into a record and then queries that record through its
 * getters. Two formats run side by side: the newer one, where stages and meshes are listed with
 * their own values, and the legacy one, where a stage count and fixed numbers stand in for them.
 * The camera defaults source is static state shared between records, so the test that replaces it
 * also resets it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/LevelDataError.h"
#include "level/LevelFixture.h"

using level_test::LevelText;

namespace {

using engine::Vector2;
using Pairs = std::vector<LevelDataScripObj::PointPair>;

// Looks at x and y only: a three-component point or tangent is narrowed on the way in, so a test
// that cares about z has to check it separately.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// Builds a legacy text with one spawn rectangle per stage, spaced 40 units apart: stage 0 spans y
// 10 to 13, stage 2 spans y 90 to 93. The separator goes before each rectangle but the first,
// since JSON allows no trailing comma.
std::string LegacyLevel(int stages) {
    std::string rects;
    for (int i = 0; i < stages; ++i) {
        rects += std::string(i ? ", " : "") + R"({"positionMin": [-6, )" + std::to_string(40 * i + 10) +
                 R"(], "positionMax": [6, )" + std::to_string(40 * i + 13) + "]}";
    }
    return LevelText(R"("stages": )" + std::to_string(stages) + R"(, "bgId": 7, "spawnRect": [)" + rects +
                     "]");
}

// Two stages of the newer form; stage 1 leads to stage 0 through one trigger.
const char* const kTwoStages = R"("stageData": [
    {"stageMin": [-8, -15], "stageMax": [8, 95], "backgroundName": "Reef", "bacgroundPosition": [0, 2],
     "backgroundScale": [1.5, 2], "backgroundRotation": 12, "gravity": [0, -5],
     "spawnRects": [{"positionMin": [-7, 85], "positionMax": [7, 93]}]},
    {"stageMin": [-8, 85], "stageMax": [8, 115], "bacgroundPosition": [0, 0], "backgroundScale": [1, 1],
     "gravity": [0, -9.81], "spawnRects": [{"positionMin": [-7, 110], "positionMax": [7, 112]},
                                          {"positionMin": [-2, 100], "positionMax": [2, 101]}],
     "triggers": [{"triggerMin": [-10, 80], "triggerMax": [10, 82], "nextStageId": 0}]}])";

}  // namespace

// Stage 0 runs from y -15 to 95 and stage 1 from 85 to 115, so their centres come out at 40 and
// 100. The start stage equals the stage count, one more than the highest stage index.
TEST(LevelGeometry, StagesOfTheNewerFormReadTheirRectanglesTriggersAndBackgrounds) {
    const level_test::LevelFixture fixture;
    const auto level = fixture.Load(LevelText(kTwoStages));
    EXPECT_EQ(level.GetStageAmount(), 2);
    EXPECT_EQ(level.GetFirstStage(), 2);
    ExpectNear(level.GetStagePosition(0), {0, 40});
    ExpectNear(level.GetStagePosition(1), {0, 100});
    const auto rects = level.GetStageSpawnRectPoints(0);
    ASSERT_EQ(rects.size(), 1u);
    ExpectNear(rects[0][0], {-7, 85});
    ExpectNear(rects[0][1], {7, 93});
    EXPECT_EQ(level.GetStageSpawnRectPoints(1).size(), 2u);
    // A newer stage without triggers yields a present but empty list, whereas legacy stage 0
    // yields no list. Callers have to handle both.
    ASSERT_TRUE(level.GetStageTriggerPoints(0).has_value());
    EXPECT_TRUE(level.GetStageTriggerPoints(0)->empty());
    ExpectNear((*level.GetStageTriggerPoints(1))[0][0], {-10, 80});
    EXPECT_EQ(level.GetNextStageFromTrigger(1, 0), 0);
    EXPECT_EQ(level.GetStageBackgroundName(0), "Reef");
    ExpectNear(level.GetStageBackgroundPosition(0), {0, 2});
    ExpectNear(level.GetStageBackgroundScale(0), {1.5f, 2});
    EXPECT_FLOAT_EQ(level.GetStageBackgroundRotation(0), 12.0f);
    // The second argument is the gravity to fall back on; this stage brings its own, which wins.
    // The legacy test gets the fallback returned.
    ExpectNear(level.GetStageGravity(0, {0, -9.81f}), {0, -5});
    // Valid stage indexes here are 0 and 1, and stage 1 has just trigger 0, so both calls ask one
    // past the end and must throw.
    EXPECT_THROW((void)level.GetStageSizePoints(2), LevelDataError);
    EXPECT_THROW((void)level.GetNextStageFromTrigger(1, 1), LevelDataError);
}

// Legacy stage i, for the first three, is 17 wide and 30 high, centred on y = 40 * i. Stage 2 thus
// spans 65 to 95. The background name is the bgId written as text, with neutral position and
// scale.
TEST(LevelGeometry, LegacyStagesFollowTheFixedLayout) {
    const level_test::LevelFixture fixture;
    const auto level = fixture.Load(LegacyLevel(3));
    EXPECT_EQ(level.GetStageAmount(), 3);
    EXPECT_EQ(level.GetFirstStage(), 3);
    const Vector2 corners[][2] = {
        {{-8.5f, -15}, {8.5f, 15}}, {{-8.5f, 25}, {8.5f, 55}}, {{-8.5f, 65}, {8.5f, 95}}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(level.GetStageSizePoints(i)[0], corners[i][0]);
        ExpectNear(level.GetStageSizePoints(i)[1], corners[i][1]);
        EXPECT_EQ(level.GetStageBackgroundName(i), "7");
        ExpectNear(level.GetStageBackgroundPosition(i), {0, 0});
        ExpectNear(level.GetStageBackgroundScale(i), {1, 1});
        ExpectNear(level.GetStageGravity(i, {0, -9.81f}), {0, -9.81f});
        ExpectNear(level.GetStageSpawnRectPoints(i)[0][0], {-6, 40.0f * static_cast<float>(i) + 10});
    }
    ExpectNear(level.GetStagePosition(1), {0, 40});
    EXPECT_FALSE(level.GetStageTriggerPoints(0).has_value());
    // Trigger heights shift with the stage: stage 1's lower edge is 40 - 20.5 = 19.5 and stage 2's
    // upper edge is 80 - 19 = 61. Each leads one stage down, and asking stage 0, which has no
    // trigger, still answers 0.
    ExpectNear((*level.GetStageTriggerPoints(1))[0][0], {-10, 19.5f});
    ExpectNear((*level.GetStageTriggerPoints(2))[0][1], {10, 61});
    EXPECT_EQ(level.GetNextStageFromTrigger(2, 0), 1);
    EXPECT_EQ(level.GetNextStageFromTrigger(1, 0), 0);
    EXPECT_EQ(level.GetNextStageFromTrigger(0, 0), 0);
    // Ties keep the lower stage.
    EXPECT_EQ(level.NearestStage({0, 20}), 0);
    // Distance is measured to the stage centres at 0 and 40: y 21 is 21 away from the first and 19
    // from the second.
    EXPECT_EQ(level.NearestStage({0, 21}), 1);

    // The fixed layout knows three stages. Stages 3 and 4 get stage 0's rectangle instead of one
    // at y 120 or 160, and no triggers.
    const auto five = fixture.Load(LegacyLevel(5));
    ExpectNear(five.GetStageSizePoints(3)[0], {-8.5f, -15});
    ExpectNear(five.GetStageSizePoints(4)[1], {8.5f, 15});
    EXPECT_FALSE(five.GetStageTriggerPoints(4).has_value());
}

// Without a route of its own, a level with two stages gets one through the stage centres, (0, 40)
// and then (0, 100). A single stage gives no route, as there is nowhere to travel from.
TEST(LevelGeometry, DefaultCameraRouteRunsFromStageZeroToTheStartStage) {
    const level_test::LevelFixture fixture;
    const auto level = fixture.Load(LevelText(kTwoStages));
    const auto route = level.GetCameraStartRout();
    ASSERT_TRUE(route.has_value());
    ASSERT_EQ(route->GetPointCount(), 2);
    EXPECT_TRUE(route->IsOpenEnded());
    ExpectNear(route->GetPosition(0), {0, 40});
    ExpectNear(route->GetPosition(1), {0, 100});
    // These tangents are pinned as exact numbers: 73.33 is 40 + 100/3 and 33.33 is 100/3. Neither
    // is a third of the 60 units between the points, so a tidier formula would change the curve.
    ExpectNear(route->GetRightTangent(0), {0, 73.33333f});
    ExpectNear(route->GetLeftTangent(1), {0, -33.33333f});
    EXPECT_EQ(route->GetTangentMode(0), engine::TangentMode::Continuous);

    const auto oneStage = fixture.Load(LegacyLevel(1));
    EXPECT_FALSE(oneStage.GetCameraStartRout().has_value());
    EXPECT_EQ(oneStage.NearestStage({100, -300}), 0);
}

// The file gives modes 2, 0 and none, yet each point must come out Continuous. The third component
// of a tangent is dropped, as the 9 in the second point shows, and a tangent left out reads as
// zero.
TEST(LevelGeometry, OwnCameraRouteIsContinuousWhateverItsModesSay) {
    const level_test::LevelFixture fixture;
    const auto level = fixture.Load(LevelText(R"("_cameraStartRout": [
        {"position": [0, 0], "tangentRight": [0, 5], "mode": 2},
        {"position": [3, 40], "tangentLeft": [-1, -5], "tangentRight": [1, 5, 9], "mode": 0},
        {"position": [0, 80]}], "_cameraStartMovingDuration": 0.5)"));
    const auto route = level.GetCameraStartRout();
    ASSERT_TRUE(route.has_value());
    ASSERT_EQ(route->GetPointCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(route->GetTangentMode(i), engine::TangentMode::Continuous);
    ExpectNear(route->GetRightTangent(0), {0, 5});
    ExpectNear(route->GetLeftTangent(0), {0, 0});  // a newly inserted point's own tangent
    EXPECT_FLOAT_EQ(route->GetRightTangent(1).z, 0.0f);
    ExpectNear(route->GetPosition(2), {0, 80});
    EXPECT_FLOAT_EQ(level.GetCameraStartMoveDuration(), 0.5f);
}

// A stored duration of 0 means "not set" and gives way to the defaults, 1.25 and 1 while no source
// is installed. The same record then answers 2.5 and 0.75, so the source is asked at each call and
// not at load.
TEST(LevelGeometry, CameraDurationsFallBackOnTheSettings) {
    const level_test::LevelFixture fixture;
    const auto level = fixture.Load(LevelText(R"("_cameraStartMovingDuration": 0)"));
    EXPECT_FLOAT_EQ(level.GetCameraStartMoveDuration(), 1.25f);
    EXPECT_FLOAT_EQ(level.GetCameraInterstageAnimDuration(2, 1), 1.0f);
    LevelDataScripObj::SetCameraDefaultsSource([] { return LevelDataScripObj::CameraDefaults{2.5f, 0.75f}; });
    EXPECT_FLOAT_EQ(level.GetCameraStartMoveDuration(), 2.5f);
    EXPECT_FLOAT_EQ(level.GetCameraInterstageAnimDuration(0, 1), 0.75f);
    // An empty function restores the built-in defaults. Without this the replacement would outlive
    // the test and reach others in the same process.
    LevelDataScripObj::SetCameraDefaultsSource({});
}

// When both forms are present the mesh list wins and the spline vertices are ignored: the count is
// 2 and (9, 9) appears nowhere. Mode 1 reads as Continuous and mode 2 as Broken, and a mesh
// without vertices gives empty lists.
TEST(LevelGeometry, MeshesOfTheNewerFormAndTheLegacyMesh) {
    const level_test::LevelFixture fixture;
    const auto level = fixture.Load(LevelText(R"("levelMeshes": [
        {"name": "left", "sortingLayerName": "Front", "orderLayer": 4, "rotationZ": 15, "isOpenEnded": true,
         "vertices": [{"position": [0, 0], "tangentLeft": [-1, 0], "tangentRight": [1, 0], "mode": 1},
                      {"position": [5, 1], "tangentLeft": [0, 0], "tangentRight": [0, 0], "mode": 2}]},
        {"name": "right"}],
        "levelSplineVrtex": [{"position": [9, 9], "tangentLeft": [0, 0], "tangentRight": [0, 0]}])"));
    EXPECT_EQ(level.GetMeshesAmount(), 2);
    EXPECT_EQ(level.GetLevelMeshName(0), "left");
    EXPECT_EQ(level.GetLevelMeshSortingLayerName(0), "Front");
    EXPECT_EQ(level.GetLevelMeshOrderLayer(0), 4);
    EXPECT_FLOAT_EQ(level.GetLevelMeshRotationZ(0), 15.0f);
    EXPECT_TRUE(level.GetLevelMeshIsEnded(0));
    ExpectNear(level.GetLevelMeshVertexPosition(0)[1], {5, 1});
    ExpectNear(level.GetLevelMeshTangentLeft(0)[0], {-1, 0});
    ExpectNear(level.GetLevelMeshTangentRight(0)[0], {1, 0});
    EXPECT_EQ(level.GetLevelMeshVertexMode(0),
              (std::vector<engine::TangentMode>{engine::TangentMode::Continuous, engine::TangentMode::Broken}));
    EXPECT_TRUE(level.GetLevelMeshVertexPosition(1).empty());
    EXPECT_THROW((void)level.GetLevelMeshName(2), LevelDataError);

    const auto legacy = fixture.Load(LevelText(R"("levelSplineVrtex": [
        {"position": [1, 2], "tangentLeft": [0, 0], "tangentRight": [0, 0], "mode": 1}])"));
    EXPECT_EQ(legacy.GetMeshesAmount(), 1);
    // The legacy mesh ignores the index it is asked for: 3 and 5 answer like 0 instead of
    // throwing, as index 2 does for a real list of two.
    EXPECT_EQ(legacy.GetLevelMeshName(3), "default");
    EXPECT_EQ(legacy.GetLevelMeshSortingLayerName(0), "Ground");
    EXPECT_EQ(legacy.GetLevelMeshOrderLayer(0), -2);
    EXPECT_FLOAT_EQ(legacy.GetLevelMeshRotationZ(0), 0.0f);
    EXPECT_FALSE(legacy.GetLevelMeshIsEnded(0));
    ExpectNear(legacy.GetLevelMeshVertexPosition(5)[0], {1, 2});
}
