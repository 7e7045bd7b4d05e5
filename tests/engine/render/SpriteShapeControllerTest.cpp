/*
 * Checks how SpriteShapeController turns spline points into an outline and, for closed shapes,
 * into fill triangles. Shape builds a controller in the scene from a list of points, and
 * TriangleArea adds up the fill so it can be compared with an area worked out by hand.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteShapeController.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

using namespace engine;

namespace {

// Takes three points per triangle and ignores an incomplete rest. The absolute value keeps
// triangles of opposite winding from cancelling out, and overlapping ones count twice.
float TriangleArea(const std::vector<Vector2>& triangles) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0f;
    }
    return area;
}

SpriteShapeController& Shape(const std::vector<Vector2>& points, bool openEnded) {
    auto& shape = CreateGameObject("Shape").AddComponent<SpriteShapeController>();
    for (size_t i = 0; i < points.size(); ++i)
        shape.Spline().InsertPointAt(static_cast<int>(i), {points[i].x, points[i].y, 0.0f});
    shape.Spline().SetOpenEnded(openEnded);
    return shape;
}

}  // namespace

TEST(SpriteShapeController, FillsAClosedOutlineOfEitherWindingAndLeavesAnOpenOneUnfilled) {
    support::HeadlessHarness harness;
    // A U of eight corners (concave), 6 x 4 with a 2 x 3 notch: area 24 - 6.
    const std::vector<Vector2> u{{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 1}, {2, 1}, {2, 4}, {0, 4}};
    EXPECT_FLOAT_EQ(TriangleArea(Shape(u, false).FillTriangles()), 18.0f);
    const std::vector<Vector2> reversed(u.rbegin(), u.rend());
    EXPECT_FLOAT_EQ(TriangleArea(Shape(reversed, false).FillTriangles()), 18.0f);
    // A simple polygon of n corners splits into n - 2 triangles, so eight corners give six.
    EXPECT_EQ(Shape(u, false).FillTriangles().size(), 3u * 6u);
    EXPECT_TRUE(Shape(u, true).FillTriangles().empty());
    EXPECT_EQ(Shape(u, true).Outline().size(), 8u);

    // Curved segments are sampled along their tangents.
    SpriteShapeController& curved = Shape({{0, 0}, {4, 0}}, true);
    curved.Spline().SetTangentMode(0, TangentMode::Continuous);
    curved.Spline().SetRightTangent(0, {1.0f, 2.0f, 0.0f});
    // Two points make one segment: its samples plus the starting point.
    EXPECT_EQ(curved.Outline().size(), static_cast<size_t>(curved._samplesPerSegment + 1));
    // Both ends lie at y = 0, so a height at the middle sample can only come from the tangent.
    EXPECT_GT(curved.Outline()[curved._samplesPerSegment / 2].y, 0.5f);
}
