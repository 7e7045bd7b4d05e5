/*
 * Checks which colliders may meet: by layer pair, by a layer's mask, and by switching one collider
 * of a body off. Each physics test builds a small scene under its own harness, changes the rule,
 * runs the simulation and reads heights to see what was held up and what fell. The last test needs
 * no scene and works on the layer name table alone.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using engine::LayerMask;
using engine::Physics2D;
using support::Ball;
using support::Wall;

namespace {

TEST(CollisionMatrix, IgnoredLayerPairsPassThroughEachOther) {
    support::HeadlessHarness harness;
    // The ground's centre is at -0.5 and it is 1 high, so its top is y = 0 and a ball of radius
    // 0.5 comes to rest with its centre at 0.5.
    Wall("Ground", {0.0f, -0.5f}, {20.0f, 1.0f}, 9);
    engine::Rigidbody2D& ghost = Ball("Ghost", {-2.0f, 1.0f}, 0.5f, 8);
    engine::Rigidbody2D& solid = Ball("Solid", {2.0f, 1.0f}, 0.5f, 10);
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8)) << "the matrix is symmetric";
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(10, 9));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(8) & LayerMask::Bit(9), 0u);
    harness.RunSeconds(1.0);
    EXPECT_LT(ghost.Position().y, -1.0f);
    EXPECT_NEAR(solid.Position().y, 0.5f, 0.02f);

    // A layer change takes effect at the next step: the solid ball now falls too.
    solid.GetGameObject().SetLayer(8);
    harness.RunSeconds(0.5);
    EXPECT_LT(solid.Position().y, 0.0f);
}

TEST(CollisionMatrix, RestoringAPairMakesItCollideAgain) {
    support::HeadlessHarness harness;
    // The mask is written for layer 8 alone, yet the pair is then asked for as (9, 8): clearing
    // bit 9 in one row must show in the other.
    Physics2D::SetLayerCollisionMask(8, LayerMask::AllLayers & ~LayerMask::Bit(9));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Physics2D::IgnoreLayerCollision(8, 9, false);
    Wall("Ground", {0.0f, -0.5f}, {20.0f, 1.0f}, 9);
    engine::Rigidbody2D& ball = Ball("Ball", {0.0f, 1.0f}, 0.5f, 8);
    harness.RunSeconds(1.0);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
}

TEST(CollisionMatrix, OneColliderOfABodyCanBeSwitchedOffAlone) {
    support::HeadlessHarness harness;
    Wall("Ground", {0.0f, -0.5f}, {20.0f, 1.0f});
    engine::GameObject& plank = support::Place("Plank", {0.0f, 3.0f});
    auto& body = plank.AddComponent<engine::Rigidbody2D>();
    // Kinematic keeps the plank at y = 3 with nothing under it, so a ball's height depends on the
    // colliders alone.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& left = plank.AddComponent<engine::BoxCollider2D>(engine::Vector2{2.0f, 0.2f});
    left.SetOffset({-2.0f, 0.0f});
    auto& right = plank.AddComponent<engine::BoxCollider2D>(engine::Vector2{2.0f, 0.2f});
    right.SetOffset({2.0f, 0.0f});
    left.SetEnabled(false);
    EXPECT_EQ(body.AttachedColliders(), (std::vector<engine::Collider2D*>{&right}));

    engine::Rigidbody2D& overLeft = Ball("OverLeft", {-2.0f, 4.0f}, 0.25f);
    engine::Rigidbody2D& overRight = Ball("OverRight", {2.0f, 4.0f}, 0.25f);
    harness.RunSeconds(1.5);
    EXPECT_NEAR(overLeft.Position().y, 0.25f, 0.02f) << "fell through to the ground";
    // 3 for the plank, 0.1 for half its thickness and 0.25 for the ball's radius make 3.35.
    EXPECT_NEAR(overRight.Position().y, 3.35f, 0.02f) << "rests on the plank";

    left.SetEnabled(true);
    EXPECT_EQ(body.AttachedColliders().size(), 2u);
    // No step runs after the collider is switched on; the query must find it at once.
    EXPECT_EQ(Physics2D::OverlapPoint({-2.0f, 3.0f}), &left);
}

TEST(LayerNames, EngineDefaultsAndContentNames) {
    support::LogCapture log;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Balls"), -1);
    LayerMask::SetLayerName(8, "Balls");
    LayerMask::SetLayerName(21, "Ground");
    EXPECT_EQ(LayerMask::NameToLayer("Balls"), 8);
    EXPECT_EQ(LayerMask::LayerToName(21), "Ground");
    // An unknown name adds no bit, so "Nowhere" leaves just bits 8 and 21.
    EXPECT_EQ(LayerMask::GetMask({"Balls", "Ground", "Nowhere"}), (1u << 8) | (1u << 21));
    LayerMask::SetLayerName(32, "TooFar");
    EXPECT_TRUE(log.Contains("no layer 32"));
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Balls"), -1);
}

}  // namespace
