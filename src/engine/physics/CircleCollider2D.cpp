/*
 * Gives the shape builder a circle at the offset, and rebuilds live fixtures when the radius
 * changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ColliderShapes.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ColliderShapes& shapes) const {
    shapes.AddCircle(Offset(), _radius);
}

}  // namespace engine
