#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Matrix2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ContactPoint2D.h"
#include "engine/physics/NotCopied.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class ColliderShapes;
class Rigidbody2D;

// Base of the 2D colliders. A collider is in the physics world while it is enabled on an active object:
// attached to the nearest Rigidbody2D on its object or its parents, or, without one, standing still where its
// transform is. Each collider can be switched on and off on its own (SetEnabled). Its layer is its object's
// layer; the collision matrix and query masks read it. The shape follows the transform's scale; the values
// read back are the ones set (before scale).
class Collider2D : public Component {
public:
    ~Collider2D() override;

    // A trigger collides with nothing; it reports each collider that enters and leaves it, once per collider
    // pair, to every component of its object (disabled ones too) and of its body's object: OnTriggerEnter2D/
    // Exit2D after the physics step. Switching the other collider off counts as leaving; a destroyed one is
    // not reported. As in Box2D, only pairs in which one side has a dynamic body meet at all.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    float Density() const { return _density; }
    void SetDensity(float density);
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    // The body this collider moves with, or null for a collider that stands still.
    Rigidbody2D* AttachedRigidbody() const { return _live.attached; }
    bool IsInWorld() const { return !_live.fixtures.empty(); }
    bool OverlapPoint(Vector2 point) const;
    // Contacts of this collider alone (see Rigidbody2D::GetContacts). Works without a body too.
    int GetContacts(std::span<ContactPoint2D> contacts) const;
    bool IsTouching(const Collider2D& other) const;
    // World bounds of the shapes; an empty rectangle at the transform when not in the world.
    Rect Bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;

    // Adds the shapes in the collider's local space (offset applied by the implementation).
    virtual void BuildShapes(ColliderShapes& shapes) const = 0;
    // Call after changing anything BuildShapes reads.
    void ShapeChanged();

private:
    friend class Physics2DSystem;
    friend class Rigidbody2D;
    friend class Physics2D;

    struct Live {
        std::vector<b2Fixture*> fixtures;
        b2Body* body = nullptr;       // where the fixtures are
        b2Body* ownStatic = nullptr;  // the collider's own body when it has no Rigidbody2D
        Rigidbody2D* attached = nullptr;
        uintptr_t handle = 0;  // the physics system's handle, stored in fixture user data
        Matrix2D built;        // collider space to body space when the fixtures were made
        int layer = 0;
        bool queued = false;  // waiting for the system to place it again
    };

    // Destroys the fixtures and, when the collider is enabled, makes them again where they belong now.
    void Rebuild();
    void DestroyFixtures();
    // Rigidbody2D calls this before its body goes: the collider leaves it and waits to be placed again.
    void LeaveBody();
    Rigidbody2D* FindBody() const;
    Matrix2D ToBodySpace(const Rigidbody2D* body) const;
    // Called when the transform moved or the layer changed: moves, refilters or rebuilds what is needed.
    void SyncWithTransform();
    void FixtureLost(b2Fixture* fixture);

    bool _isTrigger = false;
    Vector2 _offset;
    float _density = 1.0f;
    float _friction = 0.4f;
    float _bounciness = 0.0f;
    NotCopied<Live> _live;
};

}  // namespace engine
