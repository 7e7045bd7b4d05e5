/*
 * Holds a list of points and gives each neighbouring pair to ColliderShapes as one edge; every
 * setter ends in ShapeChanged so the fixtures follow.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ColliderShapes.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 2) {
        Debug::LogWarning("EdgeCollider2D on \"" + GetGameObject().Name() +
                          "\": " + std::to_string(points.size()) +
                          " points make no line; the collider has no shape until it gets two");
    }
    // A list that is too short is stored all the same, and BuildShapes then adds nothing.
    _points = std::move(points);
    ShapeChanged();
}

bool EdgeCollider2D::IsClosed() const {
    return _points.size() >= 3 && _points.front() == _points.back();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    _edgeRadius = radius;
    ShapeChanged();
}

// Four points give three edges. Testing i + 1 keeps an empty list from wrapping the unsigned size.
void EdgeCollider2D::BuildShapes(ColliderShapes& shapes) const {
    // A closed list already repeats its first point, so the last segment closes the loop.
    for (size_t i = 0; i + 1 < _points.size(); ++i) {
        shapes.AddEdge(_points[i] + Offset(), _points[i + 1] + Offset(), _edgeRadius);
    }
}

}  // namespace engine
