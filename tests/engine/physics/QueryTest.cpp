/*
 * Checks what point, circle and ray queries report, and in what order. Scenes are built and asked
 * directly, without running a step except where a body has to move. Overlap results come in
 * creation order and ray hits nearest first, with creation order deciding between equals, so many
 * checks compare whole lists and not just their size. Layer masks, the global query settings and
 * the on or off state of a collider decide what takes part.
 */
#include <array>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/HeadlessHarness.h"

using engine::Collider2D;
using engine::LayerMask;
using engine::Physics2D;
using engine::Vector2;
using support::Place;
using support::Wall;

namespace {

engine::CircleCollider2D& Disc(const char* name, Vector2 at, float radius, int layer = 0) {
    return Place(name, at, layer).AddComponent<engine::CircleCollider2D>(radius);
}

TEST(PhysicsQuery, OverlapPointListsCollidersInCreationOrderWithinTheMask) {
    support::HeadlessHarness harness;
    // A, B, C and Hidden all cover the origin, each on a layer of its own, so what a query leaves
    // out is a matter of the mask and not of position.
    auto& a = Disc("A", {0.0f, 0.0f}, 1.0f, 0);
    auto& b = Disc("B", {0.5f, 0.0f}, 1.0f, 8);
    auto& c = Disc("C", {-0.5f, 0.0f}, 1.0f, 9);
    auto& hidden = Disc("Hidden", {0.0f, 0.0f}, 1.0f, LayerMask::IgnoreRaycastLayer);
    Disc("Far", {5.0f, 0.0f}, 1.0f);

    EXPECT_EQ(Physics2D::OverlapPointAll({0.0f, 0.0f}), (std::vector<Collider2D*>{&a, &b, &c}))
        << "\"Ignore Raycast\" is left out by default";
    // The single query gives the first entry of the full list.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), &a);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.0f, 0.0f}, LayerMask::Bit(8) | LayerMask::Bit(9)),
              (std::vector<Collider2D*>{&b, &c}));
    EXPECT_EQ(Physics2D::OverlapPointAll({0.0f, 0.0f}, LayerMask::Bit(LayerMask::IgnoreRaycastLayer)),
              (std::vector<Collider2D*>{&hidden}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}, LayerMask::Bit(3)), nullptr);
    // B ends at x = 1.5 and Far begins at 4, so nothing covers x = 3.
    EXPECT_TRUE(Physics2D::OverlapPointAll({3.0f, 0.0f}).empty());

    // Switched off and on again (as pooled objects are), a collider keeps its place in the order, even when
    // Box2D has handed its slot to a newer one meanwhile.
    a.GetGameObject().SetActive(false);
    // D is created while A is switched off; A must still be listed ahead of it afterwards.
    auto& d = Disc("D", {0.0f, 0.5f}, 1.0f);
    a.GetGameObject().SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.0f, 0.0f}), (std::vector<Collider2D*>{&a, &b, &c, &d}));
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.1f), (std::vector<Collider2D*>{&a, &b, &c, &d}));
}

TEST(PhysicsQuery, OverlapCircleFillsAtMostTheBufferAndLeavesTheRest) {
    support::HeadlessHarness harness;
    auto& a = Disc("A", {0.0f, 0.0f}, 0.5f);
    // B and C have their centres outside the query circle of radius 1 but reach into it: B's near
    // side is at 1.2 - 0.5 = 0.7 and C's lower edge at 1.4 - 0.5 = 0.9.
    auto& b = Disc("B", {1.2f, 0.0f}, 0.5f);
    auto& c = Wall("C", {0.0f, 1.4f}, {1.0f, 1.0f});
    Disc("Outside", {3.0f, 0.0f}, 0.5f);

    EXPECT_EQ(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 1.0f), (std::vector<Collider2D*>{&a, &b, &c}));
    std::array<Collider2D*, 2> buffer{};
    Collider2D* sentinel = &a;
    // The last slot holds a known pointer, so a write past the three results would show, as would
    // clearing the rest of the buffer.
    std::array<Collider2D*, 4> roomy{nullptr, nullptr, nullptr, sentinel};
    // The result is the number written, 2, and not the 3 colliders that overlap.
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f, buffer), 2);
    EXPECT_EQ(buffer[0], &a);
    EXPECT_EQ(buffer[1], &b);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f, roomy), 3);
    EXPECT_EQ(roomy[3], sentinel) << "entries past the count keep what they held";
}

TEST(PhysicsQuery, RaycastAllComesNearestFirstAndOriginInsideCounts) {
    support::HeadlessHarness harness;
    // The farthest box is created first, so creation order cannot pass for order by distance.
    auto& far = Wall("Far", {8.0f, 0.0f}, {1.0f, 1.0f});
    auto& near = Wall("Near", {2.0f, 0.0f}, {1.0f, 1.0f});
    auto& middle = Wall("Middle", {5.0f, 0.0f}, {1.0f, 1.0f}, 8);

    // The direction has length 2, yet the distances below are in world units: the near box's face
    // is at 2 - 0.5 = 1.5, not 0.75.
    std::vector<engine::RaycastHit2D> hits = Physics2D::RaycastAll({0.0f, 0.0f}, {2.0f, 0.0f});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].Collider(), &near);
    EXPECT_EQ(hits[1].Collider(), &middle);
    EXPECT_EQ(hits[2].Collider(), &far);
    EXPECT_NEAR(hits[0].Distance(), 1.5f, 1e-4f);
    EXPECT_NEAR(hits[1].Point().x, 4.5f, 1e-4f);
    EXPECT_NEAR(hits[0].Normal().x, -1.0f, 1e-4f);

    EXPECT_EQ(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}).Collider(), &near);
    // Within 5 units lie the faces at 1.5 and 4.5; the third is at 7.5.
    EXPECT_EQ(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 5.0f).size(), 2u)
        << "a bounded ray stops short";
    // The fraction is measured against the ray's length: 1.5 / 5 = 0.3.
    EXPECT_NEAR(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 5.0f).Fraction(), 0.3f, 1e-5f);
    EXPECT_EQ(
        Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, Physics2D::Infinity, LayerMask::Bit(8)).Collider(),
        &middle);
    // A hit converts to false when the ray met nothing.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}));
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 0.0f})) << "a zero direction meets nothing";

    // From inside the near box: it is hit at the origin, facing back along the ray.
    engine::RaycastHit2D inside = Physics2D::Raycast({2.0f, 0.0f}, {1.0f, 0.0f});
    EXPECT_EQ(inside.Collider(), &near);
    EXPECT_EQ(inside.Distance(), 0.0f);
    EXPECT_EQ(inside.Normal(), (Vector2{-1.0f, 0.0f}));
    // With this off, the box around the origin is passed over and the ray goes on to the next one.
    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_EQ(Physics2D::Raycast({2.0f, 0.0f}, {1.0f, 0.0f}).Collider(), &middle);
}

TEST(PhysicsQuery, RayHitGivesTheBodysTransformAndEqualDistancesKeepCreationOrder) {
    support::HeadlessHarness harness;
    engine::GameObject& carrier = Place("Carrier", {3.0f, 0.25f});
    auto& body = carrier.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    // The collider sits on a child without a body of its own, so the body and the collider belong
    // to different objects.
    engine::GameObject& part = engine::CreateGameObject("Part", &carrier.GetTransform());
    auto& upper = part.AddComponent<engine::BoxCollider2D>(Vector2{1.0f, 1.0f});
    auto& lower = Wall("Lower", {3.0f, -0.25f}, {1.0f, 1.0f});

    std::vector<engine::RaycastHit2D> hits = Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Collider(), &upper) << "both are met at x = 2.5; the older comes first";
    EXPECT_EQ(hits[1].Collider(), &lower);
    // The hit gives the transform of the object with the body, not of the child that holds the
    // collider. Lower has no body, so its hit gives its own transform.
    EXPECT_EQ(hits[0].GetTransform(), &carrier.GetTransform());
    EXPECT_EQ(hits[0].Rigidbody(), &body);
    EXPECT_EQ(hits[1].GetTransform(), &lower.GetTransform());
}

TEST(PhysicsQuery, TriggersAndSwitchedOffCollidersFollowTheSettings) {
    support::HeadlessHarness harness;
    // Zone is older and has the same shape as Solid, so it would come first in a tie; Solid can
    // win the ray below just because triggers are left out.
    auto& zone = Disc("Zone", {0.0f, 0.0f}, 1.0f);
    zone.SetIsTrigger(true);
    auto& solid = Disc("Solid", {0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.0f, 0.0f}).size(), 2u);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.0f, 0.0f}), (std::vector<Collider2D*>{&solid}));
    EXPECT_EQ(Physics2D::Raycast({-5.0f, 0.0f}, {1.0f, 0.0f}).Collider(), &solid);
    Physics2D::SetQueriesHitTriggers(true);

    // Switching off the component and, further down, its whole object must both take the collider
    // out of the queries.
    solid.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.0f, 0.0f}), (std::vector<Collider2D*>{&zone}));
    solid.SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.0f, 0.0f}).size(), 2u);
    solid.GetGameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.0f, 0.0f}), (std::vector<Collider2D*>{&zone}));
}

TEST(PhysicsQuery, ShapesFollowScaleOffsetAndTheirOwnGeometry) {
    support::HeadlessHarness harness;
    // A circle reads back the radius set; the world sees it scaled by the larger axis.
    auto& circle = Disc("Circle", {0.0f, 0.0f}, 0.5f);
    circle.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    EXPECT_EQ(circle.Radius(), 0.5f);
    // Scaled by 2 the radius is 1, which takes in y = 0.9; scaled by the y axis it would stay 0.5
    // and miss.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.9f}), &circle);
    circle.SetOffset({10.0f, 0.0f});  // offsets are local: scaled too
    // The offset of 10 is doubled to 20 by the x scale.
    EXPECT_EQ(Physics2D::OverlapPoint({20.0f, 0.9f}), &circle);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);

    // An edge line is thickened by its radius and contains nothing else, closed or not.
    auto& edge = Place("Edge", {0.0f, 10.0f}).AddComponent<engine::EdgeCollider2D>();
    edge.SetPoints({{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}});
    edge.SetEdgeRadius(0.2f);
    EXPECT_TRUE(edge.IsClosed());
    // The object is at y = 10, so the lower segment runs at y = 9 and the radius of 0.2 covers up
    // to 9.2.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 9.15f}), &edge);
    EXPECT_EQ(Physics2D::OverlapPoint({-1.15f, 10.5f}), &edge) << "the closing segment is there";
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 10.0f}), nullptr);
    // The ray crosses the left and the right side of the outline, yet the collider is reported
    // once.
    EXPECT_EQ(Physics2D::RaycastAll({-5.0f, 10.0f}, {1.0f, 0.0f}).size(), 1u) << "one hit per collider";

    // A concave outline is split into pieces but keeps its notch empty.
    auto& ell = Place("Ell", {0.0f, 20.0f}).AddComponent<engine::PolygonCollider2D>();
    ell.SetPoints({{0.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 2.0f}, {0.0f, 2.0f}});
    // In the outline's own space this is the lower arm, the next point is the upper arm, and (1.5,
    // 1.5) is the notch.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 20.5f}), &ell);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 21.5f}), &ell);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 21.5f}), nullptr);
    EXPECT_TRUE(ell.OverlapPoint({0.5f, 20.5f}));
    EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 20.5f}).size(), 1u) << "one collider, however many pieces";
}

TEST(PhysicsQuery, ChildColliderMovesWithItsBody) {
    support::HeadlessHarness harness;
    engine::GameObject& carrier = Place("Carrier", {0.0f, 0.0f});
    auto& body = carrier.AddComponent<engine::Rigidbody2D>();
    // Without gravity the velocity set below is the sole motion, so the body ends at x = 1 and the
    // child at 2 + 1 = 3.
    body.SetGravityScale(0.0f);
    engine::GameObject& child = engine::CreateGameObject("Child", &carrier.GetTransform());
    child.GetTransform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    auto& collider = child.AddComponent<engine::CircleCollider2D>(0.5f);
    EXPECT_EQ(collider.AttachedRigidbody(), &body);
    body.SetVelocity({1.0f, 0.0f});
    harness.RunSeconds(1.0);
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), &collider);
    EXPECT_NEAR(child.GetTransform().Position().x, 3.0f, 1e-3f);

    child.GetTransform().SetLocalPosition({0.0f, 5.0f, 0.0f});
    // The body stands at x = 1, so the child's new local place is (1, 5) in the world. No step
    // runs before the query.
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 5.0f}), &collider) << "moving the child moves its shape";
}

}  // namespace
