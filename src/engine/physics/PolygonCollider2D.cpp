/*
 * Stores the outline and, when shapes are built, hands ColliderShapes a copy shifted by the
 * collider's offset, so the stored points stay free of it.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ColliderShapes.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ColliderShapes& shapes) const {
    std::vector<Vector2> placed;
    placed.reserve(_points.size());
    for (Vector2 p : _points) placed.push_back(p + Offset());
    shapes.AddPolygon(placed);
}

}  // namespace engine
