/*
 * Describes a box to the collider base as four corners around the offset; both setters store their
 * value first and then call ShapeChanged, which rebuilds live fixtures from it.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ColliderShapes.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    _edgeRadius = radius;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ColliderShapes& shapes) const {
    Vector2 c = Offset(), h = _size * 0.5f;
    const Vector2 corners[4] = {
        {c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
    shapes.AddPolygon(corners, _edgeRadius);
}

}  // namespace engine
