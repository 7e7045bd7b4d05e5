/*
 * Exercises an editable spline whose points carry a position, two tangents and a tangent mode. The
 * mode decides whether the tangents shape a segment, and the open-ended flag decides whether a
 * last segment returns to the first point. Indices outside the current points raise exceptions.
 */
#include "engine/path/Spline.h"

#include <gtest/gtest.h>

#include "engine/tween/MotionTestKit.h"

#include <stdexcept>

namespace engine {
namespace {

using motiontest::ExpectNear;

TEST(Spline, InsertedPointsHaveZeroTangentsAndLinearMode) {
    Spline spline;
    spline.InsertPointAt(0, {0, 0, 0});
    spline.InsertPointAt(1, {4, 0, 0});
    // Inserting at an occupied index shifts the later points, so this one lands between the other
    // two.
    spline.InsertPointAt(1, {2, 1, 0});
    ASSERT_EQ(spline.GetPointCount(), 3);
    EXPECT_EQ(spline.GetPosition(1), (Vector3{2, 1, 0}));
    EXPECT_EQ(spline.GetLeftTangent(1), Vector3{});
    EXPECT_EQ(spline.GetRightTangent(1), Vector3{});
    EXPECT_EQ(spline.GetTangentMode(1), TangentMode::Linear);
    EXPECT_TRUE(spline.IsOpenEnded());
    EXPECT_THROW(spline.InsertPointAt(5, {}), std::out_of_range);
    EXPECT_THROW(spline.GetPosition(3), std::out_of_range);
    EXPECT_THROW(spline.SetLeftTangent(-1, {}), std::out_of_range);
}

TEST(Spline, LinearPointsIgnoreTheirTangentsOthersCurveThroughThem) {
    Spline spline;
    spline.InsertPointAt(0, {0, 0, 0});
    spline.InsertPointAt(1, {3, 0, 0});
    spline.SetRightTangent(0, {0, 3, 0});
    spline.SetLeftTangent(1, {0, 3, 0});
    // Both ends are still linear, so the tangents set above have no effect and the midpoint lies
    // on the straight line.
    ExpectNear(spline.Evaluate(0, 0.5f), {1.5f, 0, 0});

    // Cubic with controls (0,3) and (3,3): the midpoint sits at 3/4 of the control height.
    spline.SetTangentMode(0, TangentMode::Continuous);
    spline.SetTangentMode(1, TangentMode::Broken);
    ExpectNear(spline.Evaluate(0, 0.5f), {1.5f, 2.25f, 0});
    ExpectNear(spline.Evaluate(0, 1.0f), {3, 0, 0});
}

TEST(Spline, ClosedSplineGainsTheSegmentBackToItsFirstPoint) {
    Spline spline;
    spline.InsertPointAt(0, {0, 0, 0});
    spline.InsertPointAt(1, {2, 0, 0});
    spline.InsertPointAt(2, {2, 2, 0});
    EXPECT_EQ(spline.SegmentCount(), 2);
    spline.SetOpenEnded(false);
    ASSERT_EQ(spline.SegmentCount(), 3);
    // Segment 2 runs from (2, 2) back to (0, 0).
    ExpectNear(spline.Evaluate(2, 0.5f), {1, 1, 0});
    ExpectNear(spline.EvaluateNormalized(1.0f), {0, 0, 0});

    std::vector<Vector3> samples = spline.Sample(4);
    // Three segments with 4 steps apiece plus the final end point make 13 samples, so index 2 is
    // halfway along the first segment.
    ASSERT_EQ(samples.size(), 13u);
    ExpectNear(samples[2], {1, 0, 0});
    ExpectNear(samples.back(), {0, 0, 0});
}

}  // namespace
}  // namespace engine
