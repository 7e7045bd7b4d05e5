#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A solid outline (convex or not, without self-crossings) through its points, in either winding. Outlines
// Box2D cannot take whole (concave, or more than eight points) are split into triangles.
class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D() = default;
    PolygonCollider2D(const PolygonCollider2D&) = default;

    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(ColliderShapes& shapes) const override;

private:
    // A unit pentagon until told otherwise.
    std::vector<Vector2> _points{
        {0.0f, 0.5f}, {-0.4755f, 0.1545f}, {-0.2939f, -0.4045f}, {0.2939f, -0.4045f}, {0.4755f, 0.1545f}};
};

}  // namespace engine
