/*
 * Runs rigid bodies in a headless physics world and checks how they stay in step with their
 * transforms, colliders and queries. Steps are driven by harness frames: a step writes the
 * simulated pose to the transform, and a transform moved from outside teleports the body. Changes
 * of type, mass, constraints or enabled state have to keep the rest of the body's state. Several
 * checks deliberately run no frame between a change and a query, because the change must be
 * visible at once.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/Physics2D.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;
using support::Ball;
using support::XY;

namespace {

constexpr float Tolerance = 1e-3f;

TEST(Rigidbody2D, FallsUnderGravityAndWritesItsTransform) {
    support::HeadlessHarness harness;
    Rigidbody2D& body = Ball("Ball", {0.0f, 10.0f});
    harness.RunSeconds(1.0);  // 50 steps of 0.02 s
    // Box2D integrates velocity first: y = y0 - g dt^2 n(n+1)/2.
    const float expected = 10.0f - 9.81f * 0.02f * 0.02f * 50.0f * 51.0f / 2.0f;
    // With n = 50 the drop is 9.81 * 0.0004 * 1275, about 5.003, so y is about 4.997. The
    // continuous formula gives 5.095, which the tolerance would reject.
    EXPECT_NEAR(body.Position().y, expected, Tolerance);
    EXPECT_NEAR(body.GetTransform().Position().y, expected, Tolerance) << "the step writes the pose back";
    EXPECT_NEAR(body.Velocity().y, -9.81f, 0.01f);
}

TEST(Rigidbody2D, SwitchingTypeKeepsPoseAndVelocityUntilClearedExplicitly) {
    support::HeadlessHarness harness;
    Rigidbody2D& body = Ball("Ball", {0.0f, 0.0f});
    // Without gravity the velocity stays as set, so a change in it can only come from the type
    // switch.
    body.SetGravityScale(0.0f);
    body.SetVelocity({3.0f, 0.0f});
    body.SetAngularVelocity(90.0f);
    harness.RunSeconds(0.2);
    Vector2 before = body.Position();
    float spin = body.AngularVelocity();

    body.SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(body.Position(), before) << "switching does not move the body";
    EXPECT_NEAR(body.Velocity().x, 3.0f, Tolerance) << "a kinematic body keeps moving as it was";
    EXPECT_EQ(body.AngularVelocity(), spin);
    harness.RunSeconds(0.2);
    // 3 units per second over 0.2 s is 0.6.
    EXPECT_NEAR(body.Position().x - before.x, 0.6f, 0.01f);

    body.SetVelocity({});
    body.SetAngularVelocity(0.0f);
    Vector2 stopped = body.Position();
    harness.RunSeconds(0.2);
    EXPECT_EQ(body.Position(), stopped);

    body.SetBodyType(RigidbodyType2D::Static);
    body.SetBodyType(RigidbodyType2D::Dynamic);
    // Passing through Static must not bring back the velocity cleared before.
    EXPECT_EQ(body.Velocity(), Vector2{});
    body.SetMass(2.0f);
    body.AddForce({2.0f, 0.0f}, engine::ForceMode2D::Impulse);
    // An impulse of 2 on a mass of 2 adds 1 unit per second.
    EXPECT_NEAR(body.Velocity().x, 1.0f, Tolerance) << "the mass set holds whatever the collider's area";
    body.SetBodyType(RigidbodyType2D::Kinematic);
    body.SetBodyType(RigidbodyType2D::Dynamic);
    body.AddForce({2.0f, 0.0f}, engine::ForceMode2D::Impulse);
    // The speed of 1 is carried through the switch and the same impulse adds another 1. A mass
    // recomputed from the collider would generally give a different sum.
    EXPECT_NEAR(body.Velocity().x, 2.0f, Tolerance) << "and survives type switches";
}

TEST(Rigidbody2D, MovedOrReparentedTransformTeleportsTheBody) {
    support::HeadlessHarness harness;
    Rigidbody2D& body = Ball("Ball", {0.0f, 0.0f});
    body.SetGravityScale(0.0f);
    harness.RunFrames(2);

    body.GetTransform().SetPosition({4.0f, 1.0f, 0.0f});
    // A frame lasts 1/60 s and a step 0.02 s, so a single frame may pass without a step; two
    // frames contain at least one.
    harness.RunFrames(2);
    EXPECT_NEAR(body.Position().x, 4.0f, Tolerance);
    EXPECT_NEAR(body.Position().y, 1.0f, Tolerance);

    engine::GameObject& parent = support::Place("Parent", {10.0f, 0.0f});
    // Passing false keeps the local pose rather than the world pose, so the body jumps to (14, 1).
    body.GetTransform().SetParent(&parent.GetTransform(), false);  // local (4, 1) under (10, 0)
    EXPECT_NE(engine::Physics2D::OverlapPoint({14.0f, 1.0f}), nullptr) << "queries see the new place at once";
    harness.RunFrames(2);
    EXPECT_NEAR(body.Position().x, 14.0f, Tolerance);

    parent.GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    harness.RunFrames(2);
    // The parent now stands at x = 20 and the local offset is still 4.
    EXPECT_NEAR(body.Position().x, 24.0f, Tolerance) << "moving a parent moves the body below it";
}

TEST(Rigidbody2D, MovePositionArrivesInOneStepAndRestoresVelocity) {
    support::HeadlessHarness harness;
    Rigidbody2D& body = Ball("Mover", {0.0f, 0.0f});
    body.SetBodyType(RigidbodyType2D::Kinematic);
    harness.RunFrames(2);
    body.MovePosition({1.0f, 2.0f});
    body.MovePosition({1.0f, 0.5f});  // the last call before the step wins
    harness.RunFrames(2);
    EXPECT_NEAR(body.Position().x, 1.0f, Tolerance);
    EXPECT_NEAR(body.Position().y, 0.5f, Tolerance);
    // Whatever velocity carries the body to its target must be gone after the step, otherwise it
    // would drift on.
    EXPECT_EQ(body.Velocity(), Vector2{});

    body.MovePosition({30.0f, 0.0f});  // beyond what Box2D lets a body travel in one step
    harness.RunFrames(2);
    EXPECT_NEAR(body.Position().x, 30.0f, Tolerance);
}

TEST(Rigidbody2D, FrozenAxesHoldWhileRotationStaysFree) {
    support::HeadlessHarness harness;
    Rigidbody2D& pinned = Ball("Pinned", {0.0f, 5.0f});
    pinned.SetConstraints(engine::RigidbodyConstraints2D::FreezePosition);
    Rigidbody2D& rail = Ball("Rail", {5.0f, 5.0f});
    rail.SetGravityScale(0.0f);
    // Flags combine with a bitwise or, leaving y as the rail's only free axis.
    rail.SetConstraints(engine::RigidbodyConstraints2D::FreezePositionX |
                        engine::RigidbodyConstraints2D::FreezeRotation);
    harness.RunFrames(1);
    pinned.AddTorque(5.0f, engine::ForceMode2D::Impulse);
    pinned.AddForce({10.0f, 10.0f}, engine::ForceMode2D::Impulse);
    rail.AddForce({3.0f, 3.0f}, engine::ForceMode2D::Impulse);
    rail.AddTorque(5.0f, engine::ForceMode2D::Impulse);
    harness.RunSeconds(1.0);

    EXPECT_NEAR(pinned.Position().x, 0.0f, 0.01f);
    EXPECT_NEAR(pinned.Position().y, 5.0f, 0.01f) << "gravity and the push do not move it";
    EXPECT_GT(std::fabs(pinned.Rotation()), 10.0f) << "it still turns";
    EXPECT_NEAR(rail.Position().x, 5.0f, 0.01f);
    EXPECT_GT(rail.Position().y, 6.0f) << "the free axis moves";
    EXPECT_NEAR(rail.Rotation(), 0.0f, Tolerance);

    pinned.SetPosition({3.0f, 3.0f});
    // Half a second is enough for a hold still tied to the old point (0, 5) to show itself by
    // pulling the body back.
    harness.RunSeconds(0.5);
    EXPECT_NEAR(pinned.Position().x, 3.0f, 0.01f) << "a teleport moves the frozen point along";
    EXPECT_NEAR(pinned.Position().y, 3.0f, 0.01f);
}

TEST(Rigidbody2D, SleepsAtRestAndWakesWhenTold) {
    support::HeadlessHarness harness;
    support::Wall("Ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    Rigidbody2D& body = Ball("Ball", {0.0f, 0.5f});
    // Box2D puts a body to sleep only after it has stayed nearly still for a while, so the run
    // covers settling and that wait.
    harness.RunSeconds(2.0);
    EXPECT_TRUE(body.IsSleeping());
    body.WakeUp();
    EXPECT_TRUE(body.IsAwake());
}

TEST(Rigidbody2D, NotSimulatedBodyStaysAndLeavesQueries) {
    support::HeadlessHarness harness;
    Rigidbody2D& body = Ball("Ball", {0.0f, 0.0f});
    body.SetSimulated(false);
    harness.RunSeconds(0.5);
    EXPECT_EQ(body.Position(), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(engine::Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    body.SetSimulated(true);
    // No frame has run since simulation was switched on, so the collider must return to queries
    // immediately.
    EXPECT_NE(engine::Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
}

TEST(Rigidbody2D, ClonesGetTheirOwnBodyAndTemplatesStayOutOfTheWorld) {
    support::HeadlessHarness harness;
    engine::Scene& templates = harness.Runtime().Templates();
    engine::GameObject& original = templates.CreateGameObject("BallTemplate");
    auto& templateBody = original.AddComponent<Rigidbody2D>();
    templateBody.SetMass(3.0f);
    original.AddComponent<engine::CircleCollider2D>(0.25f);
    // Components in the template scene hold their settings, such as the mass of 3, without
    // creating a body in the world.
    EXPECT_FALSE(templateBody.IsInWorld());

    engine::GameObject& a = engine::Instantiate(original, engine::Vector3{0.0f, 0.0f, 0.0f});
    engine::GameObject& b = engine::Instantiate(original, engine::Vector3{5.0f, 0.0f, 0.0f});
    harness.RunSeconds(0.2);
    auto* bodyA = a.GetComponent<Rigidbody2D>();
    auto* bodyB = b.GetComponent<Rigidbody2D>();
    ASSERT_TRUE(bodyA && bodyB);
    EXPECT_TRUE(bodyA->IsInWorld());
    EXPECT_FLOAT_EQ(bodyA->Mass(), 3.0f);
    // Ten steps drop the clone by 9.81 * 0.0004 * 55, about 0.22, which shows that it is really
    // simulated.
    EXPECT_LT(bodyA->Position().y, -0.1f);
    EXPECT_NEAR(bodyB->Position().x, 5.0f, Tolerance);
    // Only the two clones count; the template contributes no body.
    EXPECT_EQ(harness.Runtime().GetSystem<engine::Physics2DSystem>()->BodyCount(), 2);

    // A copy of an object in the world gets a body of its own, not a share of the original's.
    engine::GameObject& copy = engine::Instantiate(a);
    auto* copyBody = copy.GetComponent<Rigidbody2D>();
    // Destroying the source first would expose a shared body or collider, since the copy could not
    // go on working without it.
    engine::DestroyImmediate(a);
    harness.RunSeconds(0.2);
    EXPECT_TRUE(copyBody->IsInWorld());
    EXPECT_EQ(copyBody->AttachedColliders().size(), 1u);
    EXPECT_EQ(engine::Physics2D::OverlapPoint(XY(copy.GetTransform().Position())),
              copy.GetComponent<engine::Collider2D>());
}

TEST(Rigidbody2D, DisablingTheBodyLeavesItsCollidersStandingWhereTheyAre) {
    support::HeadlessHarness harness;
    Rigidbody2D& body = Ball("Ball", {0.0f, 0.0f});
    auto& collider = *body.GetComponent<engine::Collider2D>();
    harness.RunSeconds(0.5);
    Vector2 at = XY(body.GetTransform().Position());
    body.SetEnabled(false);
    // Disabling the body detaches the collider, which stays in the world on its own and is still
    // found by queries.
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapPoint(at), &collider);
    harness.RunSeconds(0.5);
    EXPECT_EQ(XY(body.GetTransform().Position()), at) << "nothing moves it any more";
    body.SetEnabled(true);
    EXPECT_EQ(collider.AttachedRigidbody(), &body);
    // No step has run since enabling, so the speed must be the one kept from the first fall: 0.5 s
    // at 9.81, about 4.9 downward.
    EXPECT_LT(body.Velocity().y, -1.0f) << "it falls on with the velocity it had";
}

TEST(Rigidbody2D, NonPositiveMassIsRefusedWithAWarning) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    Rigidbody2D& body = Ball("Ball", {0.0f, 0.0f});
    body.SetMass(0.0f);
    // The refused value leaves the earlier positive mass in place, and the warning has to mention
    // the mass.
    EXPECT_GT(body.Mass(), 0.0f);
    EXPECT_TRUE(log.Contains("mass"));
}

}  // namespace
