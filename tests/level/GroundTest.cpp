#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/banks/PrefabsBank.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/GroundObjectSpawner.h"
#include "level/LevelBuilder.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelFixture.h"
#include "level/LevelStorage.h"
#include "level/SpriteShapeController.h"
#include "level/SpriteShapeRenderer.h"
#include "support/LogCapture.h"

using level_test::FieldRun;

namespace {

float TriangleArea(const std::vector<engine::Vector2>& triangles) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const engine::Vector2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0f;
    }
    return area;
}

SpriteShapeController& Shape(const std::vector<engine::Vector2>& points, bool openEnded) {
    auto& shape = engine::CreateGameObject("Shape").AddComponent<SpriteShapeController>();
    for (size_t i = 0; i < points.size(); ++i)
        shape.Spline().InsertPointAt(static_cast<int>(i), {points[i].x, points[i].y, 0.0f});
    shape.Spline().SetOpenEnded(openEnded);
    return shape;
}

}  // namespace

TEST(Ground, TheBallsOfAShippedLevelComeToRestOnItsGround) {
    FieldRun run;
    run.Launch(2);
    run.Harness().RunSeconds(5.0);
    const LevelDataScripObj& level = *LevelStorage::Require().CurrentLevel();
    int resting = 0;
    for (const PrefabName kind : {PrefabName::BallBlue, PrefabName::BallGreen, PrefabName::BallOrange,
                                  PrefabName::BallPurple, PrefabName::BallRed}) {
        for (engine::GameObject* ball : run.OnFieldOfKind(kind)) {
            const auto* body = ball->GetComponent<engine::Rigidbody2D>();
            const engine::Vector2 at = ball->GetTransform().Position().XY();
            const auto stage = level.GetStageSizePoints(level.NearestStage(at));
            EXPECT_GT(at.y, stage[0].y) << ball->Name() << " fell out of its stage";
            if (body->BodyType() != engine::RigidbodyType2D::Dynamic) continue;
            EXPECT_LT(body->Velocity().Magnitude(), 0.1f) << ball->Name() << " at " << at.x << ", " << at.y;
            ++resting;
        }
    }
    EXPECT_GT(resting, 30);
}

TEST(Ground, TheColliderFollowsTheSplineForTwoFramesAndThenStaysAsGenerated) {
    FieldRun run;
    run.Launch(level_test::LevelText(level_test::TwoStages()), 5);
    SpriteShapeController& floor = *run.Builder().Geometry().at(0)._spriteShapeController;
    const auto& collider = *floor.GetComponent<engine::EdgeCollider2D>();
    EXPECT_EQ(floor.GetGameObject().Name(), "floor");
    EXPECT_EQ(floor.GetComponent<SpriteShapeRenderer>()->SortingOrder(), 0)
        << "the sorting is set at the end of the frame";

    run.Harness().RunFrames(1);
    ASSERT_EQ(collider.PointCount(), 5) << "a closed outline of four points";
    EXPECT_FLOAT_EQ(collider.Points()[2].y, -12.0f);
    EXPECT_EQ(floor.GetComponent<SpriteShapeRenderer>()->SortingLayerName(), "Ground");
    EXPECT_EQ(floor.GetComponent<SpriteShapeRenderer>()->SortingOrder(), 1);
    floor.Spline().SetPosition(2, {8.5f, -11.0f, 0.0f});
    run.Harness().RunFrames(1);
    EXPECT_FLOAT_EQ(collider.Points()[2].y, -11.0f);
    EXPECT_FALSE(floor.AutoUpdateCollider());

    floor.Spline().SetPosition(2, {8.5f, -10.0f, 0.0f});
    run.Harness().RunFrames(2);
    EXPECT_FLOAT_EQ(collider.Points()[2].y, -11.0f);
    EXPECT_FLOAT_EQ(floor.Outline()[2].y, -10.0f) << "the picture still follows";
}

TEST(SpriteShape, FillsAClosedOutlineOfEitherWindingAndLeavesAnOpenOneUnfilled) {
    support::HeadlessHarness harness;
    // A U of eight corners (concave), 6 x 4 with a 2 x 3 notch: area 24 - 6.
    const std::vector<engine::Vector2> u{{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 1}, {2, 1}, {2, 4}, {0, 4}};
    EXPECT_FLOAT_EQ(TriangleArea(Shape(u, false).FillTriangles()), 18.0f);
    const std::vector<engine::Vector2> reversed(u.rbegin(), u.rend());
    EXPECT_FLOAT_EQ(TriangleArea(Shape(reversed, false).FillTriangles()), 18.0f);
    EXPECT_EQ(Shape(u, false).FillTriangles().size(), 3u * 6u);
    EXPECT_TRUE(Shape(u, true).FillTriangles().empty());
    EXPECT_EQ(Shape(u, true).Outline().size(), 8u);

    // Curved segments are sampled along their tangents.
    SpriteShapeController& curved = Shape({{0, 0}, {4, 0}}, true);
    curved.Spline().SetTangentMode(0, engine::TangentMode::Continuous);
    curved.Spline().SetRightTangent(0, {1.0f, 2.0f, 0.0f});
    EXPECT_EQ(curved.Outline().size(), static_cast<size_t>(curved._samplesPerSegment + 1));
    EXPECT_GT(curved.Outline()[curved._samplesPerSegment / 2].y, 0.5f);
}

TEST(GroundObjectSpawner, RetriesAtTheEndOfEveryFrameUntilItFindsItsHolder) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    engine::GameObject& bankObject = engine::CreateGameObject("Bank");
    bankObject.AddComponent<PrefabsBank>().m_Prefabs.emplace_back(
        &harness.Runtime().Templates().CreateGameObject("Rock"));
    auto& spawner = engine::CreateGameObject("Spawner").AddComponent<GroundObjectSpawner>();
    spawner._groundObjectPrefabBank = &bankObject;
    harness.RunFrames(3);
    EXPECT_FALSE(spawner.ReadyToUse());
    for (int attempt = 1; attempt <= 3; ++attempt) {
        EXPECT_TRUE(
            log.Contains("\t couldn't be found game object GroundObjectsHolder \t preparing attempt: " +
                         std::to_string(attempt)));
    }
    engine::GameObject& holder = engine::CreateGameObject("GroundObjectsHolder");
    engine::CreateGameObject("Piece", &holder.GetTransform());
    harness.RunFrames(2);
    EXPECT_TRUE(spawner.ReadyToUse());
    EXPECT_EQ(spawner.PreparingAttempt(), 4);
    EXPECT_EQ(spawner.GroundObjectHolder(), &holder);
    EXPECT_TRUE(spawner.GroundObjectPrefabsDictionary().contains("Rock"));

    spawner.SetEnabled(false);
    harness.RunFrames(1);
    EXPECT_EQ(holder.GetTransform().ChildCount(), 0u) << "disabling clears the holder";
}
