/*
 * Looks up a hit's collider, body and transform afresh on each call through the weak collider
 * reference, so the body is the one attached now, not when the ray was cast.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"

namespace engine {

RaycastHit2D::RaycastHit2D(Collider2D& collider, Vector2 point, Vector2 normal, float distance,
                           float fraction)
    : _collider(&collider), _point(point), _normal(normal), _distance(distance), _fraction(fraction) {}

Collider2D* RaycastHit2D::Collider() const {
    return _collider.Get();
}

Rigidbody2D* RaycastHit2D::Rigidbody() const {
    Collider2D* collider = Collider();
    return collider ? collider->AttachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::GetTransform() const {
    // A collider on a child of the body's object yields the body's transform, not the child's.
    if (Rigidbody2D* body = Rigidbody()) return &body->GetTransform();
    Collider2D* collider = Collider();
    return collider ? &collider->GetTransform() : nullptr;
}

}  // namespace engine
