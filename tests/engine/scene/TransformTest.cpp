/*
 * Checks positions, angles, parenting, sibling order and path lookup on small object trees, and
 * Euler angles without a scene. Each scene test creates its HeadlessHarness before the first
 * object, and reads results straight after the setters, with no frame run in between.
 */
#include <gtest/gtest.h>

#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Compares by component so that a failure shows the axis; the tolerance absorbs rounding from the
// rotation.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, WorldPoseThroughRotatedScaledParent) {
    support::HeadlessHarness harness;
    GameObject& parent = engine::CreateGameObject("P");
    parent.GetTransform().SetPosition({10, 0, 1});
    parent.GetTransform().SetLocalRotation(Quaternion::AngleZ(90));
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = engine::CreateGameObject("C", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // Scale, then rotate, then translate: (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0), and
    // adding (10, 0, 1) gives (10, 2, 1).
    ExpectNear(child.GetTransform().Position(), {10, 2, 1});
    EXPECT_NEAR(child.GetTransform().WorldAngle(), 90.0f, 1e-4f);

    child.GetTransform().SetPosition({8, 0, 1});
    // The same chain undone: (8, 0, 1) minus (10, 0, 1) is (-2, 0, 0), turned back by 90 degrees
    // is (0, 2, 0), halved is (0, 1, 0).
    ExpectNear(child.GetTransform().LocalPosition(), {0, 1, 0});
    ExpectNear(child.GetTransform().InverseTransformPoint({8, 0, 1}), {0, 0, 0});
    ExpectNear(parent.GetTransform().TransformPoint({1, 0, 0}), {10, 2, 1});
}

TEST(Transform, SetParentKeepsOrDropsWorldPose) {
    support::HeadlessHarness harness;
    GameObject& parent = engine::CreateGameObject("P");
    parent.GetTransform().SetPosition({5, 5, 0});
    GameObject& kept = engine::CreateGameObject("Kept");
    kept.GetTransform().SetPosition({1, 2, 0});
    kept.GetTransform().SetParent(&parent.GetTransform(), true);
    ExpectNear(kept.GetTransform().Position(), {1, 2, 0});
    // Keeping the world pose rewrites the local one: 1 - 5 and 2 - 5.
    ExpectNear(kept.GetTransform().LocalPosition(), {-4, -3, 0});

    GameObject& moved = engine::CreateGameObject("Moved");
    moved.GetTransform().SetPosition({1, 2, 0});
    moved.GetTransform().SetParent(&parent.GetTransform(), false);
    // Here the local (1, 2, 0) is kept and now counts from the parent, giving 5 + 1 and 5 + 2.
    ExpectNear(moved.GetTransform().Position(), {6, 7, 0});

    parent.GetTransform().SetPosition({0, 0, 0});
    ExpectNear(kept.GetTransform().Position(), {-4, -3, 0});  // children follow their parent
}

TEST(Transform, ReparentingUpdatesActivityAndRefusesCycles) {
    support::HeadlessHarness harness;
    support::LogCapture capture;
    GameObject& off = engine::CreateGameObject("Off");
    off.SetActive(false);
    GameObject& child = engine::CreateGameObject("Child");
    child.GetTransform().SetParent(&off.GetTransform());
    EXPECT_FALSE(child.ActiveInHierarchy());
    child.GetTransform().SetParent(nullptr);
    // The child's own flag was never switched off, so leaving the inactive parent is enough to
    // make it active again.
    EXPECT_TRUE(child.ActiveInHierarchy());

    GameObject& grandChild = engine::CreateGameObject("GrandChild", &child.GetTransform());
    child.GetTransform().SetParent(&grandChild.GetTransform());
    // The refused call leaves the old parent, here none, in place and only logs a message.
    EXPECT_EQ(child.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(capture.Contains("descendant"));
}

TEST(Transform, SiblingOrderAndFindByPath) {
    support::HeadlessHarness harness;
    GameObject& root = engine::CreateGameObject("Root");
    GameObject& a = engine::CreateGameObject("A", &root.GetTransform());
    GameObject& b = engine::CreateGameObject("B", &root.GetTransform());
    engine::CreateGameObject("Deep", &b.GetTransform());
    EXPECT_EQ(b.GetTransform().GetSiblingIndex(), 1);
    b.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(&root.GetTransform().GetChild(0), &b.GetTransform());
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 1);
    // ASSERT ends the test on null, because the next line dereferences the result.
    ASSERT_NE(root.GetTransform().Find("B/Deep"), nullptr);
    EXPECT_EQ(root.GetTransform().Find("B/Deep")->GetGameObject().Name(), "Deep");
    // Each path step looks among the children of the previous one, so Deep under B does not match
    // below A.
    EXPECT_EQ(root.GetTransform().Find("A/Deep"), nullptr);
}

TEST(Transform, HasChangedIsSetForDescendants) {
    support::HeadlessHarness harness;
    GameObject& parent = engine::CreateGameObject("P");
    GameObject& child = engine::CreateGameObject("C", &parent.GetTransform());
    // Cleared first, so that only the parent's move can account for the flag seen below.
    child.GetTransform().SetHasChanged(false);
    parent.GetTransform().SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(child.GetTransform().HasChanged());
}

TEST(Quaternion, EulerRoundTripAboutZ) {
    for (float angle : {0.0f, 45.0f, 90.0f, 180.0f, 270.0f, 359.0f}) {
        EXPECT_NEAR(Quaternion::Euler(0, 0, angle).EulerAngles().z, angle, 1e-3f) << angle;
    }
    // Angles are read back as 0 to 360, so -90 returns as 270.
    EXPECT_NEAR(Quaternion::Euler(0, 0, -90).EulerAngles().z, 270.0f, 1e-3f);
}

}  // namespace
