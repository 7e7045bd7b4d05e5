#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// One collider met by a ray. Empty (false) when the ray met nothing. The collider is held weakly, so a hit
// kept across frames reads null once its collider is destroyed.
class RaycastHit2D {
public:
    RaycastHit2D() = default;
    RaycastHit2D(Collider2D& collider, Vector2 point, Vector2 normal, float distance, float fraction);

    Collider2D* Collider() const;
    // The body the collider is attached to, if any.
    Rigidbody2D* Rigidbody() const;
    // The body's transform when the collider has a body, else the collider's own.
    Transform* GetTransform() const;
    Vector2 Point() const { return _point; }
    // Points away from the surface; opposite to the ray for a hit at an origin inside the collider.
    Vector2 Normal() const { return _normal; }
    // From the origin to the point, in world units; 0 for a collider that contains the origin.
    float Distance() const { return _distance; }
    // Distance as a share of the ray's length (0 for an unbounded ray).
    float Fraction() const { return _fraction; }

    explicit operator bool() const { return _collider.GetObject() != nullptr; }

private:
    Ref<Collider2D> _collider;
    Vector2 _point;
    Vector2 _normal;
    float _distance = 0.0f;
    float _fraction = 0.0f;
};

}  // namespace engine
