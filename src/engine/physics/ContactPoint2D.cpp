/*
 * Stores one contact with weak references to both colliders, which are looked up again on each
 * call.
 */
#include "engine/physics/ContactPoint2D.h"

#include "engine/physics/Collider2D.h"

namespace engine {

ContactPoint2D::ContactPoint2D(Collider2D& collider, Collider2D& otherCollider, Vector2 point, Vector2 normal,
                               float separation)
    : _collider(&collider),
      _otherCollider(&otherCollider),
      _point(point),
      _normal(normal),
      _separation(separation) {}

Collider2D* ContactPoint2D::Collider() const {
    return _collider.Get();
}
Collider2D* ContactPoint2D::OtherCollider() const {
    return _otherCollider.Get();
}

// Gives the body the touched collider is attached to now, which may differ from the one at contact
// time.
Rigidbody2D* ContactPoint2D::Rigidbody() const {
    Collider2D* collider = Collider();
    return collider ? collider->AttachedRigidbody() : nullptr;
}

}  // namespace engine
