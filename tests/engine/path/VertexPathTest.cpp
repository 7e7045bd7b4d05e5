/*
 * Tests paths that are sampled by arc length, so equal steps in time cover equal distances
 * whatever the Bezier controls. Paths are built directly from cubic segments or from a Bezier
 * path, then asked for points, directions and rotations. Times outside 0 to 1 are resolved by an
 * end instruction, and a placement turns answers into world space.
 */
#include "engine/path/VertexPath.h"

#include <gtest/gtest.h>

#include "engine/tween/MotionTestKit.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/path/BezierPath.h"

namespace engine {
namespace {

using motiontest::ExpectNear;

// A straight segment whose controls crowd its far end: by parameter it runs very unevenly.
VertexPath UnevenLine() {
    return VertexPath({CubicBezier{{0, 0, 0}, {9, 0, 0}, {9.5f, 0, 0}, {10, 0, 0}}}, false);
}

TEST(VertexPath, SamplesByArcLengthNotByCurveParameter) {
    VertexPath path = UnevenLine();
    EXPECT_NEAR(path.Length(), 10.0f, 1e-3f);
    ExpectNear(path.GetPointAtDistance(2.5f), {2.5f, 0, 0}, 1e-3f);
    // Half the length is x = 5, whereas the curve at parameter 0.5 is already near 8.19.
    ExpectNear(path.GetPointAtTime(0.5f), {5, 0, 0}, 1e-3f);
}

TEST(VertexPath, QuarterCircleHasItsKnownLengthAndMidpoint) {
    constexpr float r = 10.0f;
    constexpr float k = 0.5522847f * r;  // the cubic that best fits a quarter circle
    VertexPath path({CubicBezier{{r, 0, 0}, {r, k, 0}, {k, r, 0}, {0, r, 0}}}, false);
    EXPECT_NEAR(path.Length(), r * Mathf::PI / 2.0f, 0.01f);
    float half = r * std::sqrt(0.5f);
    ExpectNear(path.GetPointAtTime(0.5f), {half, half, 0}, 0.005f);
    ExpectNear(path.GetDirectionAtTime(0.5f), Vector3{-1, 1, 0}.Normalized(), 1e-3f);
    // Halfway round the quarter circle the direction is (-1, 1), which is 135 degrees from the x
    // axis.
    EXPECT_NEAR(path.GetRotationAtTime(0.5f).AngleAroundZ(), 135.0f, 0.1f);
}

TEST(VertexPath, EndInstructionsStopLoopOrReverse) {
    VertexPath path = UnevenLine();
    ExpectNear(path.GetPointAtTime(1.25f, EndOfPathInstruction::Stop), {10, 0, 0}, 1e-3f);
    ExpectNear(path.GetPointAtTime(1.25f, EndOfPathInstruction::Loop), {2.5f, 0, 0}, 1e-3f);
    // Reverse walks the excess 0.25 back from the end to 0.75, or x = 7.5. Loop wraps -0.25 to the
    // same place.
    ExpectNear(path.GetPointAtTime(1.25f, EndOfPathInstruction::Reverse), {7.5f, 0, 0}, 1e-3f);
    ExpectNear(path.GetPointAtTime(-0.25f, EndOfPathInstruction::Loop), {7.5f, 0, 0}, 1e-3f);
}

TEST(VertexPath, AnswersInWorldSpaceOfItsPlacement) {
    BezierPath bezier({{0, 0, 0}, {0, 4, 0}});
    VertexPath path = bezier.BuildVertexPath();
    // The end (0, 4) is scaled to (0, 8), turned by 90 degrees to (-8, 0) and moved by (10, 1) to
    // (2, 1). The separate last argument supplies z = 3.
    path.SetLocalToWorld(Matrix2D::Trs({10, 1}, Mathf::PI / 2.0f, {2, 2}), 3.0f);
    ExpectNear(path.GetPointAtTime(1.0f, EndOfPathInstruction::Stop), {2, 1, 3}, 1e-3f);
    ExpectNear(path.GetDirectionAtTime(0.5f), {-1, 0, 0}, 1e-3f);
    EXPECT_NEAR(path.Length(), 4.0f, 1e-3f);  // length stays in path units
}

TEST(VertexPath, ClosedPathEndsWhereItStarted) {
    BezierPath bezier({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, true);
    VertexPath path = bezier.BuildVertexPath();
    EXPECT_TRUE(path.IsClosedLoop());
    ExpectNear(path.GetPointAtTime(1.0f, EndOfPathInstruction::Stop), {0, 0, 0}, 1e-4f);
    // The first vertex is repeated as the last one, so the closing stretch needs no special case.
    ExpectNear(path.GetPoint(path.NumPoints() - 1), path.GetPoint(0), 1e-4f);
}

}  // namespace
}  // namespace engine
