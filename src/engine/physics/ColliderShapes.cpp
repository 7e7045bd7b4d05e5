/*
 * Turns collider geometry into Box2D shapes in body space. Points pass through _toBody first, so
 * the size checks that follow measure the scaled result rather than the authored values. A polygon
 * is cleaned of repeats, then goes whole or as triangles to AddConvex. Pieces too small to use
 * raise _skipped and add no shape.
 */
#include "engine/physics/ColliderShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2DConvert.h"

namespace engine {

namespace {

// Box2D welds polygon points closer than half the linear slop; we keep a margin above that.
constexpr float MinPointDistance = b2_linearSlop;
constexpr float MinArea = b2_linearSlop * b2_linearSlop;

// Twice the signed area of triangle abc: positive when c lies left of the line from a to b. For
// (0,0), (1,0), (0,1) it gives 1.
float Cross(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Shoelace sum, positive for counter-clockwise outlines. The unit square sums to 2 and returns 1;
// clockwise it returns -1.
float SignedArea(std::span<const Vector2> points) {
    float area = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        Vector2 a = points[i], b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return 0.5f * area;
}

// Drops points that repeat their predecessor (closing point included).
std::vector<Vector2> WithoutRepeats(std::span<const Vector2> points) {
    std::vector<Vector2> result;
    for (Vector2 p : points) {
        if (!result.empty() && Vector2::Distance(result.back(), p) < MinPointDistance) continue;
        result.push_back(p);
    }
    // The loop above compares neighbours only, so the end is checked against the start here. The
    // size test keeps at least one point.
    while (result.size() > 1 && Vector2::Distance(result.front(), result.back()) < MinPointDistance)
        result.pop_back();
    return result;
}

// Expects a counter-clockwise triangle. Points on an edge count as inside, so an ear that merely
// touches another corner is blocked.
bool PointInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

bool IsConvex(std::span<const Vector2> points) {
    if (points.size() < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        float turn = Cross(points[i], points[(i + 1) % points.size()], points[(i + 2) % points.size()]);
        // Nearly straight corners carry no sign. An outline made only of them leaves sign at 0 and
        // is not convex.
        if (std::fabs(turn) < 1e-9f) continue;
        int s = turn > 0.0f ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

// The indices refer to the points passed in, whichever way the ring runs. Each ear removes one
// corner, so five points that clip fully give two ears plus the last ring: three triangles.
std::vector<int> Triangulate(std::span<const Vector2> points) {
    std::vector<int> triangles;
    const int n = static_cast<int>(points.size());
    if (n < 3) return triangles;
    std::vector<int> ring(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) ring[static_cast<size_t>(i)] = i;
    // Work counter-clockwise so an ear is a left turn.
    if (SignedArea(points) < 0.0f) std::reverse(ring.begin(), ring.end());
    auto at = [&](int i) { return points[static_cast<size_t>(ring[static_cast<size_t>(i)])]; };

    int guard = 0;
    while (ring.size() > 3 && guard++ < n * n) {
        const int m = static_cast<int>(ring.size());
        bool clipped = false;
        for (int i = 0; i < m; ++i) {
            int prev = (i + m - 1) % m, next = (i + 1) % m;
            Vector2 a = at(prev), b = at(i), c = at(next);
            if (Cross(a, b, c) <= 0.0f) continue;  // reflex or flat corner
            bool blocked = false;
            for (int j = 0; j < m && !blocked; ++j) {
                if (j == prev || j == i || j == next) continue;
                blocked = PointInTriangle(at(j), a, b, c);
            }
            if (blocked) continue;
            triangles.insert(triangles.end(), {ring[static_cast<size_t>(prev)], ring[static_cast<size_t>(i)],
                                               ring[static_cast<size_t>(next)]});
            ring.erase(ring.begin() + i);
            clipped = true;
            break;
        }
        // Every pass removes a corner or stops here. A ring left with more than three corners adds
        // no further triangle.
        if (!clipped) break;  // not a simple polygon; keep what was found
    }
    if (ring.size() == 3) triangles.insert(triangles.end(), ring.begin(), ring.end());
    return triangles;
}

float ColliderShapes::RadiusScale() const {
    float sx = std::sqrt(_toBody.a * _toBody.a + _toBody.b * _toBody.b);
    float sy = std::sqrt(_toBody.c * _toBody.c + _toBody.d * _toBody.d);
    return std::max(sx, sy);
}

void ColliderShapes::AddCircle(Vector2 localCenter, float localRadius) {
    float radius = localRadius * RadiusScale();
    // Written as a negation so that NaN is skipped along with zero and negative radii.
    if (!(radius > 0.0f)) {
        ++_skipped;
        return;
    }
    b2CircleShape circle;
    circle.m_p = ToB2(_toBody.MultiplyPoint(localCenter));
    circle.m_radius = radius;
    _shapes.emplace_back(circle);
}

void ColliderShapes::AddPolygon(std::span<const Vector2> localPoints, float localRadius) {
    std::vector<Vector2> body;
    body.reserve(localPoints.size());
    for (Vector2 p : localPoints) body.push_back(_toBody.MultiplyPoint(p));
    body = WithoutRepeats(body);
    const float radius = localRadius * RadiusScale();
    // The whole outline counts as one skipped piece. A crossing outline whose signed areas cancel
    // ends here too.
    if (body.size() < 3 || std::fabs(SignedArea(body)) < MinArea) {
        ++_skipped;
        return;
    }
    if (body.size() <= static_cast<size_t>(b2_maxPolygonVertices) && IsConvex(body)) {
        AddConvex(body, radius);
        return;
    }
    std::vector<int> triangles = Triangulate(body);
    if (triangles.empty()) {
        ++_skipped;
        return;
    }
    // Thin triangles are dropped and counted one by one in AddConvex, so the rest of the outline
    // still collides.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vector2 triangle[3] = {body[static_cast<size_t>(triangles[i])],
                               body[static_cast<size_t>(triangles[i + 1])],
                               body[static_cast<size_t>(triangles[i + 2])]};
        AddConvex(triangle, radius);
    }
}

// Takes at most b2_maxPolygonVertices points, the size of the array below; AddPolygon checks this
// or passes three.
void ColliderShapes::AddConvex(std::span<const Vector2> bodyPoints, float radius) {
    if (std::fabs(SignedArea(bodyPoints)) < MinArea) {
        ++_skipped;
        return;
    }
    b2Vec2 vertices[b2_maxPolygonVertices];
    int count = 0;
    for (Vector2 p : bodyPoints) vertices[count++] = ToB2(p);
    b2PolygonShape polygon;
    // Set builds the hull itself, so either winding works.
    polygon.Set(vertices, count);
    polygon.m_radius = std::max(radius, b2_polygonRadius);
    _shapes.emplace_back(polygon);
}

void ColliderShapes::AddEdge(Vector2 localA, Vector2 localB, float localRadius) {
    Vector2 a = _toBody.MultiplyPoint(localA), b = _toBody.MultiplyPoint(localB);
    if (Vector2::Distance(a, b) < MinPointDistance) {
        ++_skipped;
        return;
    }
    b2EdgeShape edge;
    edge.SetTwoSided(ToB2(a), ToB2(b));
    // The radius never goes below Box2D's own polygon skin, even for an edge radius of 0.
    edge.m_radius = std::max(localRadius * RadiusScale(), b2_polygonRadius);
    _shapes.emplace_back(edge);
}

}  // namespace engine
