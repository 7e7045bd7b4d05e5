/*
 * Checks hinge and spring joints by letting bodies swing, turn or settle and then measuring
 * distances and angles. Most scenes hang a ball beside its pivot, so the joint holds when the
 * distance to that pivot stays the same while the ball moves. Anchors are given in the body's own
 * space; the connected anchor is a world point, or a point in the connected body's space when
 * there is one. Tests of motors, limits and spring length turn gravity off first so that it does
 * not disturb the reading.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using engine::HingeJoint2D;
using engine::Rigidbody2D;
using engine::SpringJoint2D;
using engine::Vector2;
using support::Ball;
using support::Place;

namespace {

// Doubles as the length of a joint whose pivot is the world origin, as the spring test sets it up.
float DistanceFromOrigin(const Rigidbody2D& body) {
    return body.Position().Magnitude();
}

TEST(HingeJoint2D, PendulumSwingsAboutAWorldPointItWorksOutItself) {
    support::HeadlessHarness harness;
    Rigidbody2D& bob = Ball("Bob", {2.0f, 0.0f}, 0.2f);
    auto& hinge = bob.GetGameObject().AddComponent<HingeJoint2D>();
    // The bob is at x = 2, so an anchor of -2 in its own space lies at the world origin, and the
    // joint takes that as its pivot.
    hinge.SetAnchor({-2.0f, 0.0f});
    EXPECT_EQ(hinge.ConnectedAnchor(), (Vector2{0.0f, 0.0f})) << "the world point under the anchor";
    EXPECT_TRUE(hinge.IsInWorld());
    harness.RunSeconds(1.0);
    // The length alone would also hold for a bob that never moved, so the height and the angle are
    // checked as well.
    EXPECT_NEAR(DistanceFromOrigin(bob), 2.0f, 0.02f);
    EXPECT_LT(bob.Position().y, -1.0f);
    EXPECT_LT(hinge.JointAngle(), -30.0f) << "it swung down, clockwise";
}

TEST(HingeJoint2D, PlacingABodyFromOutsideReanchorsAnAutoConfiguredJoint) {
    support::HeadlessHarness harness;
    Rigidbody2D& moved = Ball("Moved", {2.0f, 0.0f}, 0.2f);
    auto& follows = moved.GetGameObject().AddComponent<HingeJoint2D>();
    follows.SetAnchor({-2.0f, 0.0f});
    Rigidbody2D& pinned = Ball("Pinned", {2.0f, 5.0f}, 0.2f);
    auto& stays = pinned.GetGameObject().AddComponent<HingeJoint2D>();
    stays.SetAnchor({-2.0f, 0.0f});
    // Switched off after the anchor is set: the pivot has by then been worked out as (2 - 2, 5) =
    // (0, 5), and from here on it stays there.
    stays.SetAutoConfigureConnectedAnchor(false);
    harness.RunFrames(2);

    // One body is placed through its transform and the other through the rigidbody. The first
    // joint works out its pivot again, 10 - 2 = 8; the second keeps (0, 5) and has to drag its
    // body back from 10 units away to a distance of 2.
    moved.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    pinned.SetPosition({10.0f, 5.0f});
    harness.RunSeconds(1.0);
    EXPECT_NEAR(Vector2::Distance(follows.ConnectedAnchor(), {8.0f, 0.0f}), 0.0f, 0.01f);
    EXPECT_NEAR(Vector2::Distance(moved.Position(), {8.0f, 0.0f}), 2.0f, 0.02f)
        << "it swings about its new place";
    EXPECT_EQ(stays.ConnectedAnchor(), (Vector2{0.0f, 5.0f}));
    EXPECT_NEAR(Vector2::Distance(pinned.Position(), {0.0f, 5.0f}), 2.0f, 0.05f)
        << "pulled back to its pivot";
}

TEST(HingeJoint2D, MotorTurnsAndLimitsHold) {
    support::HeadlessHarness harness;
    // Without gravity, the motor and the limits are what shapes the motion.
    harness.Runtime().GetOrAddSystem<engine::Physics2DSystem>().SetGravity({});
    Rigidbody2D& wheel = Ball("Wheel", {0.0f, 0.0f}, 0.5f);
    auto& motorHinge = wheel.GetGameObject().AddComponent<HingeJoint2D>();
    motorHinge.SetUseMotor(true);
    motorHinge.SetMotor({90.0f, 1000.0f});
    harness.RunSeconds(1.0);
    // One second at 90 degrees per second. The position check below shows that the wheel turns in
    // place, its anchor being left at its centre.
    EXPECT_NEAR(wheel.Rotation(), 90.0f, 3.0f);
    EXPECT_NEAR(motorHinge.JointSpeed(), 90.0f, 1.0f);
    EXPECT_NEAR(wheel.Position().Magnitude(), 0.0f, 1e-3f);

    Rigidbody2D& door = Ball("Door", {5.0f, 0.0f}, 0.5f);
    auto& limited = door.GetGameObject().AddComponent<HingeJoint2D>();
    limited.SetUseLimits(true);
    limited.SetLimits({-10.0f, 20.0f});
    // Unhindered, this speed would make a full turn in the second that follows. The checks allow
    // half a degree past either limit.
    door.SetAngularVelocity(360.0f);
    harness.RunSeconds(1.0);
    EXPECT_LE(limited.JointAngle(), 20.5f);
    EXPECT_GE(limited.JointAngle(), -10.5f);
    EXPECT_GT(limited.JointAngle(), 15.0f) << "it was driven against the upper limit";
}

TEST(HingeJoint2D, ChainOfBodiesKeepsItsLinks) {
    support::HeadlessHarness harness;
    engine::GameObject& anchor = Place("Anchor", {0.0f, 0.0f});
    anchor.AddComponent<Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    // Each link hangs from the one in this pointer, which starts as the static anchor and moves on
    // at the end of each pass.
    Rigidbody2D* previous = anchor.GetComponent<Rigidbody2D>();
    std::vector<Rigidbody2D*> chain{previous};
    for (int i = 1; i <= 3; ++i) {
        engine::GameObject& link = Place("Link" + std::to_string(i), {0.5f * static_cast<float>(i), 0.0f});
        link.AddComponent<engine::CircleCollider2D>(0.1f);
        auto& hinge = link.AddComponent<HingeJoint2D>();  // brings its own body
        ASSERT_NE(link.GetComponent<Rigidbody2D>(), nullptr);
        // Links are 0.5 apart, so this anchor falls on the previous body's centre: for link 2, at
        // x = 1, it is x = 0.5, where link 1 stands.
        hinge.SetAnchor({-0.5f, 0.0f});
        hinge.SetConnectedBody(previous);
        EXPECT_NEAR(hinge.ConnectedAnchor().Magnitude(), 0.0f, 1e-5f)
            << "the connected anchor is in the previous link's own space: its centre";
        previous = link.GetComponent<Rigidbody2D>();
        chain.push_back(previous);
    }
    harness.RunSeconds(2.0);
    for (size_t i = 1; i < chain.size(); ++i) {
        EXPECT_NEAR(Vector2::Distance(chain[i]->Position(), chain[i - 1]->Position()), 0.5f, 0.02f)
            << "link " << i << " keeps hanging from the one before";
    }
    // The pointer now holds the last link. Three links of 0.5 reach down 1.5 at most, so -0.8
    // shows that the chain has swung down from level.
    EXPECT_LT(previous->Position().y, -0.8f);
}

TEST(HingeJoint2D, WaitsForMissingBodiesAndFollowsItsComponentsState) {
    support::HeadlessHarness harness;
    Rigidbody2D& bob = Ball("Bob", {1.0f, 0.0f}, 0.2f);
    engine::GameObject& post = Place("Post", {0.0f, 0.0f});
    auto& postBody = post.AddComponent<Rigidbody2D>();
    postBody.SetBodyType(engine::RigidbodyType2D::Kinematic);
    // The post is switched off before the hinge is connected, so the joint is given a body that is
    // not in the world and has to wait for it.
    post.SetActive(false);
    auto& hinge = bob.GetGameObject().AddComponent<HingeJoint2D>();
    hinge.SetConnectedBody(&postBody);
    EXPECT_FALSE(hinge.IsInWorld()) << "the connected body is not in the world yet";
    post.SetActive(true);
    harness.RunFrames(1);
    EXPECT_TRUE(hinge.IsInWorld());

    hinge.SetEnabled(false);
    harness.RunSeconds(0.5);
    EXPECT_LT(bob.Position().y, -0.5f) << "a disabled joint holds nothing";
    hinge.SetEnabled(true);
    // This ends the life of postBody too; the reference must not be used below.
    engine::DestroyImmediate(post);
    harness.RunSeconds(0.5);
    EXPECT_TRUE(hinge.IsInWorld()) << "a destroyed connected body leaves the joint on the world";
    EXPECT_EQ(hinge.ConnectedBody(), nullptr);
}

TEST(SpringJoint2D, PullsBackToItsDistanceAndARigidOneHoldsIt) {
    support::HeadlessHarness harness;
    // Gravity would stretch this spring by g / (2 pi 2)^2, about 0.06, which is more than the 0.02
    // allowed below.
    harness.Runtime().GetOrAddSystem<engine::Physics2DSystem>().SetGravity({});
    Rigidbody2D& bob = Ball("Bob", {0.0f, -2.0f}, 0.2f);
    auto& spring = bob.GetGameObject().AddComponent<SpringJoint2D>();
    spring.SetAutoConfigureConnectedAnchor(false);
    spring.SetConnectedAnchor({0.0f, 0.0f});
    EXPECT_NEAR(spring.Distance(), 2.0f, 1e-5f) << "auto distance: as the anchors stand";
    // Automatic distance goes off before a distance of its own is set; the spring then has to pull
    // the bob in from 2 to 1.
    spring.SetAutoConfigureDistance(false);
    spring.SetFrequency(2.0f);
    spring.SetDampingRatio(1.0f);
    spring.SetDistance(1.0f);
    harness.RunSeconds(2.0);
    EXPECT_NEAR(DistanceFromOrigin(bob), 1.0f, 0.02f);

    // Gravity returns for the rod, which must keep its length under load where a spring would
    // give.
    harness.Runtime().GetOrAddSystem<engine::Physics2DSystem>().SetGravity({0.0f, -9.81f});
    spring.SetFrequency(0.0f);
    harness.RunSeconds(1.0);
    EXPECT_NEAR(DistanceFromOrigin(bob), 1.0f, 0.02f) << "frequency 0 is a rod";
}

TEST(SpringJoint2D, SoftSpringSagsUnderGravityAndOscillates) {
    support::HeadlessHarness harness;
    Rigidbody2D& bob = Ball("Bob", {0.0f, -1.0f}, 0.2f);
    auto& spring = bob.GetGameObject().AddComponent<SpringJoint2D>();
    spring.SetAutoConfigureConnectedAnchor(false);
    spring.SetConnectedAnchor({0.0f, 0.0f});
    spring.SetFrequency(1.0f);
    // The lowest point is gathered frame by frame, because the bob may be anywhere in its swing
    // when the loop ends. It starts at -1 with the spring at rest length, so twice the sag of 0.25
    // takes it to -1.5.
    float lowest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        harness.RunFrames(1);
        lowest = std::min(lowest, bob.Position().y);
    }
    // k = m (2 pi f)^2, so the rest point sags by g / (2 pi)^2 = 0.25; undamped it swings twice as far.
    EXPECT_NEAR(lowest, -1.5f, 0.05f);
}

}  // namespace
