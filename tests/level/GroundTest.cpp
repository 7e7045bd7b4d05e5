/*
 * Covers the ground from three sides: balls resting on a shipped level, the collider that follows
 * a mesh's spline, and the spawner that waits for its holder. The first two launch levels through
 * FieldRun, while the spawner test builds its few objects on a bare harness. Frame counts matter
 * in the last two tests, because the work they observe happens at the end of a frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/banks/PrefabsBank.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteShapeController.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/GroundObjectSpawner.h"
#include "level/LevelBuilder.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelFixture.h"
#include "level/LevelStorage.h"
#include "support/LogCapture.h"

using level_test::FieldRun;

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
            // Point 0 is the stage's lower corner, so a ball below its y has dropped through the
            // ground.
            const auto stage = level.GetStageSizePoints(level.NearestStage(at));
            EXPECT_GT(at.y, stage[0].y) << ball->Name() << " fell out of its stage";
            // Balls that are not dynamic do not have to come to rest; they are checked for
            // position but left out of the count.
            if (body->BodyType() != engine::RigidbodyType2D::Dynamic) continue;
            EXPECT_LT(body->Velocity().Magnitude(), 0.1f) << ball->Name() << " at " << at.x << ", " << at.y;
            ++resting;
        }
    }
    // Guards against a level that spawned too few balls for the loop above to mean anything.
    EXPECT_GT(resting, 30);
}

TEST(Ground, TheColliderFollowsTheSplineForTwoFramesAndThenStaysAsGenerated) {
    FieldRun run;
    run.Launch(level_test::LevelText(level_test::TwoStages()), 5);
    engine::SpriteShapeController& floor = *run.Builder().Geometry().at(0)._spriteShapeController;
    const auto& collider = *floor.GetComponent<engine::EdgeCollider2D>();
    EXPECT_EQ(floor.GetGameObject().Name(), "floor");
    EXPECT_EQ(floor.GetComponent<engine::SpriteShapeRenderer>()->SortingOrder(), 0)
        << "the sorting is set at the end of the frame";

    // First of the two frames in which the collider is regenerated. It has five points because the
    // closed outline repeats its starting point.
    run.Harness().RunFrames(1);
    ASSERT_EQ(collider.PointCount(), 5) << "a closed outline of four points";
    EXPECT_FLOAT_EQ(collider.Points()[2].y, -12.0f);
    EXPECT_EQ(floor.GetComponent<engine::SpriteShapeRenderer>()->SortingLayerName(), "Ground");
    EXPECT_EQ(floor.GetComponent<engine::SpriteShapeRenderer>()->SortingOrder(), 1);
    // Point 2 is the floor's upper right corner, at y -12 in the level text. Moving it before the
    // second frame shows that the collider still follows.
    floor.Spline().SetPosition(2, {8.5f, -11.0f, 0.0f});
    run.Harness().RunFrames(1);
    EXPECT_FLOAT_EQ(collider.Points()[2].y, -11.0f);
    EXPECT_FALSE(floor.AutoUpdateCollider());

    // The two frames are used up, so this move reaches the outline at -10 while the collider keeps
    // -11.
    floor.Spline().SetPosition(2, {8.5f, -10.0f, 0.0f});
    run.Harness().RunFrames(2);
    EXPECT_FLOAT_EQ(collider.Points()[2].y, -11.0f);
    EXPECT_FLOAT_EQ(floor.Outline()[2].y, -10.0f) << "the picture still follows";
}

TEST(GroundObjectSpawner, RetriesAtTheEndOfEveryFrameUntilItFindsItsHolder) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    engine::GameObject& bankObject = engine::CreateGameObject("Bank");
    bankObject.AddComponent<PrefabsBank>().m_Prefabs.emplace_back(
        &harness.Runtime().Templates().CreateGameObject("Rock"));
    auto& spawner = engine::CreateGameObject("Spawner").AddComponent<GroundObjectSpawner>();
    spawner._groundObjectPrefabBank = &bankObject;
    // Three frames without a holder give three failed attempts, numbered from 1 in the log.
    harness.RunFrames(3);
    EXPECT_FALSE(spawner.ReadyToUse());
    for (int attempt = 1; attempt <= 3; ++attempt) {
        EXPECT_TRUE(
            log.Contains("\t couldn't be found game object GroundObjectsHolder \t preparing attempt: " +
                         std::to_string(attempt)));
    }
    engine::GameObject& holder = engine::CreateGameObject("GroundObjectsHolder");
    // Gives the holder a child, so that the clearing at the end has something to remove.
    engine::CreateGameObject("Piece", &holder.GetTransform());
    harness.RunFrames(2);
    EXPECT_TRUE(spawner.ReadyToUse());
    // Two frames have passed but the count rose by one, from 3 to 4: once the holder is found, the
    // retries stop.
    EXPECT_EQ(spawner.PreparingAttempt(), 4);
    EXPECT_EQ(spawner.GroundObjectHolder(), &holder);
    EXPECT_TRUE(spawner.GroundObjectPrefabsDictionary().contains("Rock"));

    // The clearing is checked a frame after disabling.
    spawner.SetEnabled(false);
    harness.RunFrames(1);
    EXPECT_EQ(holder.GetTransform().ChildCount(), 0u) << "disabling clears the holder";
}
