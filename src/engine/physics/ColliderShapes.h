#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/math/Matrix2D.h"
#include "engine/math/Vector2.h"

namespace engine {

// The Box2D shapes of one collider, in the space of the body it is attached to. Colliders describe their
// geometry in their own local space; `toBody` maps it onto the body (offset, rotation and scale included).
// Degenerate pieces (zero size, points closer than Box2D can weld) are left out and counted, so the collider
// can say so instead of Box2D silently putting a unit box in their place.
class ColliderShapes {
public:
    using Shape = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

    explicit ColliderShapes(const Matrix2D& toBody) : _toBody(toBody) {}

    // The larger of the two axis scales of toBody: what a radius is multiplied by.
    float RadiusScale() const;
    void AddCircle(Vector2 localCenter, float localRadius);
    // A convex outline (any winding) or, when it is concave or has more points than Box2D allows in one
    // polygon, its triangles. `localRadius` rounds the corners.
    void AddPolygon(std::span<const Vector2> localPoints, float localRadius = 0.0f);
    // A two-sided segment with a thickness.
    void AddEdge(Vector2 localA, Vector2 localB, float localRadius);

    const std::vector<Shape>& Shapes() const { return _shapes; }
    int SkippedPieces() const { return _skipped; }

private:
    void AddConvex(std::span<const Vector2> bodyPoints, float radius);

    Matrix2D _toBody;
    std::vector<Shape> _shapes;
    int _skipped = 0;
};

// Ear-clipping triangulation of a simple polygon (no self-crossings); returns index triples.
std::vector<int> Triangulate(std::span<const Vector2> points);
// Whether the outline is convex (collinear points allowed).
bool IsConvex(std::span<const Vector2> points);

}  // namespace engine
