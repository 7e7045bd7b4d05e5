#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One point where two colliders touch, as seen from one of them (the "other" collider is the one asked).
// Colliders are held weakly: an entry kept in a buffer reads null once its collider is destroyed.
class ContactPoint2D {
public:
    ContactPoint2D() = default;
    ContactPoint2D(Collider2D& collider, Collider2D& otherCollider, Vector2 point, Vector2 normal,
                   float separation);

    // The collider touched.
    Collider2D* Collider() const;
    // The collider whose contacts were read.
    Collider2D* OtherCollider() const;
    Rigidbody2D* Rigidbody() const;
    Vector2 Point() const { return _point; }
    // Points from the touched collider towards the one whose contacts were read.
    Vector2 Normal() const { return _normal; }
    // Negative when the shapes overlap.
    float Separation() const { return _separation; }

private:
    Ref<Collider2D> _collider;
    Ref<Collider2D> _otherCollider;
    Vector2 _point;
    Vector2 _normal;
    float _separation = 0.0f;
};

}  // namespace engine
