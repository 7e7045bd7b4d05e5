#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A line through a list of points, collided from both sides, thickened by EdgeRadius. A list whose last
// point repeats its first is closed (the line runs all the way round); a closed line is still only a line:
// it does not contain the points it encloses.
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D() = default;
    EdgeCollider2D(const EdgeCollider2D&) = default;

    const std::vector<Vector2>& Points() const { return _points; }
    // Needs at least two distinct points; a shorter list leaves the collider without shapes (logged).
    void SetPoints(std::vector<Vector2> points);
    int PointCount() const { return static_cast<int>(_points.size()); }
    int EdgeCount() const { return _points.size() < 2 ? 0 : static_cast<int>(_points.size()) - 1; }
    bool IsClosed() const;
    float EdgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);

protected:
    void BuildShapes(ColliderShapes& shapes) const override;

private:
    std::vector<Vector2> _points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float _edgeRadius = 0.0f;
};

}  // namespace engine
