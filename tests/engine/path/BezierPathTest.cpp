/*
 * Pins down how a path of cubic Bezier segments numbers its points and keeps its controls
 * consistent under edits. Points lie in the order anchor, control, control, so anchors sit at
 * multiples of three, and a closed path carries two extra controls that lead back to anchor 0. The
 * tests add, delete and move points in open and closed paths, with most interest in the seam where
 * the index wraps.
 */
#include "engine/path/BezierPath.h"

#include <gtest/gtest.h>

#include "engine/tween/MotionTestKit.h"

#include <stdexcept>

namespace engine {
namespace {

using motiontest::ExpectNear;

BezierPath ThreeAnchors(bool closed) {
    return BezierPath({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, closed);
}

TEST(BezierPath, CountsPointsAnchorsAndSegmentsOpenAndClosed) {
    BezierPath path = ThreeAnchors(false);
    // Three open anchors give 3 + 2 * 2 = 7 points. Closing adds the two controls of the third
    // segment, which makes 9.
    EXPECT_EQ(path.NumPoints(), 7);
    EXPECT_EQ(path.NumAnchorPoints(), 3);
    EXPECT_EQ(path.NumSegments(), 2);
    // Fresh controls divide the segment into thirds: from x = 0 to x = 3 they lie at 1 and 2.
    ExpectNear(path.GetPoint(1), {1, 0, 0});
    ExpectNear(path.GetPoint(2), {2, 0, 0});

    path.SetIsClosed(true);
    EXPECT_EQ(path.NumPoints(), 9);
    EXPECT_EQ(path.NumAnchorPoints(), 3);
    EXPECT_EQ(path.NumSegments(), 3);
    // The closing segment ends on anchor 0, its last control is the path's last point.
    CubicBezier closing = path.GetSegment(2);
    EXPECT_EQ(closing.p0, path.GetPoint(6));
    EXPECT_EQ(closing.p2, path.GetPoint(8));
    EXPECT_EQ(closing.p3, path.GetPoint(0));

    path.SetIsClosed(false);
    EXPECT_EQ(path.NumPoints(), 7);
    EXPECT_THROW(path.GetPoint(7), std::out_of_range);
    EXPECT_THROW(BezierPath({{0, 0, 0}}), std::invalid_argument);
}

TEST(BezierPath, SegmentsAreAddedAtTheEndAndDeletedDownToTheMinimum) {
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        BezierPath path = ThreeAnchors(closed);
        path.AddSegmentToEnd({0, 3, 0});
        EXPECT_EQ(path.NumAnchorPoints(), 4);
        // The new anchor has index 9 either way: an open path grows from 7 to 10 points, a closed
        // one from 9 to 12.
        EXPECT_EQ(path.GetPoint(9), (Vector3{0, 3, 0}));
        EXPECT_FALSE(path.DeleteSegment(4));  // not an anchor
        EXPECT_TRUE(path.DeleteSegment(9));
        EXPECT_EQ(path.NumAnchorPoints(), 3);
        EXPECT_EQ(path.GetPoint(6), (Vector3{3, 3, 0}));
        // A closed path refuses to go below three anchors, an open one below two.
        if (closed) {
            EXPECT_FALSE(path.DeleteSegment(0));
        } else {
            EXPECT_TRUE(path.DeleteSegment(6));
            EXPECT_FALSE(path.DeleteSegment(0));
            EXPECT_EQ(path.NumAnchorPoints(), 2);
        }
    }
}

TEST(BezierPath, DeletingAnchorZeroOfAClosedPathKeepsTheLoopShut) {
    BezierPath path({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}}, true);
    // Anchor 1 becomes the new anchor 0, so the control before it, at index 2, has to move to the
    // end of the list to finish the closing segment.
    Vector3 controlBeforeAnchor1 = path.GetPoint(2);
    ASSERT_TRUE(path.DeleteSegment(0));
    EXPECT_EQ(path.NumAnchorPoints(), 3);
    EXPECT_EQ(path.GetPoint(0), (Vector3{3, 0, 0}));
    EXPECT_EQ(path.GetPoint(path.NumPoints() - 1), controlBeforeAnchor1);
}

TEST(BezierPath, MovingAnAnchorCarriesItsControls) {
    BezierPath path = ThreeAnchors(true);
    // Points 8 and 1 are the controls on either side of anchor 0, one of them across the seam.
    Vector3 before = path.GetPoint(8);
    Vector3 after = path.GetPoint(1);
    path.MovePoint(0, {1, 1, 0});
    EXPECT_EQ(path.GetPoint(0), (Vector3{1, 1, 0}));
    ExpectNear(path.GetPoint(8), before + Vector3{1, 1, 0});
    ExpectNear(path.GetPoint(1), after + Vector3{1, 1, 0});
}

TEST(BezierPath, ControlModesHoldTheOppositeControlAcrossTheClosingSeam) {
    BezierPath path = ThreeAnchors(true);
    path.SetControlMode(BezierHandleMode::Mirrored);
    path.MovePoint(8, {-1, -2, 0});  // the control before anchor 0
    ExpectNear(path.GetPoint(1), {1, 2, 0});

    path.SetControlMode(BezierHandleMode::Aligned);
    path.MovePoint(4, {3, -2, 0});  // the control after anchor 3 pointing down: the one before turns up
    Vector3 before = path.GetPoint(2) - path.GetPoint(3);
    ExpectNear(before.Normalized(), {0, 1, 0});
    EXPECT_NEAR(before.Magnitude(), 1.0f,
                1e-4f);  // aligned keeps its own length (mirrored from the 1-long one)

    path.SetControlMode(BezierHandleMode::Free);
    Vector3 untouched = path.GetPoint(2);
    path.MovePoint(4, {5, 5, 0});
    EXPECT_EQ(path.GetPoint(2), untouched);
}

TEST(BezierPath, XySpaceKeepsEveryPointOnTheXyPlane) {
    BezierPath path({{0, 0, 0}, {3, 0, 5}}, false, PathSpace::XYZ);
    EXPECT_EQ(path.GetPoint(3).z, 5.0f);
    path.SetSpace(PathSpace::XY);
    // Switching the space flattens points already stored, and later edits are flattened too: the z
    // of 7 below is dropped.
    for (Vector3 p : path.Points()) EXPECT_EQ(p.z, 0.0f);
    path.SetPoint(1, {1, 1, 7});
    EXPECT_EQ(path.GetPoint(1), (Vector3{1, 1, 0}));
}

}  // namespace
}  // namespace engine
