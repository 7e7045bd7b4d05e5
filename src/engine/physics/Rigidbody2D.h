#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/ContactPoint2D.h"
#include "engine/physics/NotCopied.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Joint;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

enum class ForceMode2D { Force = 0, Impulse = 1 };

enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A body in the 2D physics world. Its colliders are the enabled colliders on its object and on descendants
// that have no body of their own. The body exists while the component is enabled on an active object: it is
// created at the transform's pose and, after each physics step, writes its pose back to the transform;
// moving the transform (or re-parenting it) teleports the body at the next step or query.
// Units: world units, seconds, degrees for angles (Box2D's own units for forces and torques).
// The fields are the editor-set values; velocities are run-time state and are not copied by Instantiate.
class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = default;
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return _bodyType; }
    // Keeps the pose and, for kinematic and dynamic, the velocities; a static body stops.
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    // A body that is not simulated neither moves, collides nor shows up in queries; its state is kept.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    // The mass is the one set, whatever the colliders; their shapes only spread it (rotational inertia).
    float Mass() const { return _mass; }
    void SetMass(float mass);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    // Freezing a position axis holds that coordinate where the body is (it follows teleports).
    RigidbodyConstraints2D Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool FreezeRotation() const {
        return HasConstraint(_constraints, RigidbodyConstraints2D::FreezeRotation);
    }
    void SetFreezeRotation(bool freeze);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // The body's pose as of the last step or teleport (the transform's when the body does not exist).
    Vector2 Position() const;
    // Teleports body and transform now. Joints with AutoConfigureConnectedAnchor take the new place as
    // their rest (as they do when the transform is moved).
    void SetPosition(Vector2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // Moves the body to the point during the next physics step, meeting what is in the way (the last call
    // before the step wins). Its velocity is back to what it was after that step. A move farther than Box2D
    // lets a body travel in one step (2 units, a quarter turn) is a teleport.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);
    Vector2 WorldCenterOfMass() const;

    // Forces act over the next step; impulses change the velocity at once. Ignored while the body does not
    // exist; kinematic and static bodies ignore them.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void Sleep();
    void WakeUp();

    // Writes the points where the body's colliders touch others (triggers excluded) into `contacts`, ordered
    // by the touched collider's creation, then by point; returns how many were written. Entries past that
    // count are left as they were. Contacts are those of the last step.
    int GetContacts(std::span<ContactPoint2D> contacts) const;
    // The colliders attached to the body, in attachment order.
    std::vector<Collider2D*> AttachedColliders() const;
    // Whether the body is in the physics world (component enabled on an active object).
    bool IsInWorld() const { return _live.body != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DSystem;
    friend class Collider2D;
    friend class Joint2D;

    struct Live {
        b2Body* body = nullptr;
        b2Joint* constraint = nullptr;
        std::vector<Collider2D*> colliders;
        int listIndex = -1;
        Vector2 velocity;
        float angularVelocity = 0.0f;  // radians per second, kept while the body does not exist
        bool movePending = false;
        bool rotatePending = false;
        Vector2 moveTarget;
        float rotateTarget = 0.0f;  // radians
    };

    void CreateBody();
    void DestroyBody();
    void ApplyMass();
    void ApplyConstraints();
    // The joint that holds frozen axes, anchored where the body is now.
    void RebuildConstraintJoint();
    void DestroyConstraint();
    // Places the body. A placement from outside the simulation (`fromOutside`) also re-anchors the joints on
    // it that configure their connected anchor automatically, so they hold where the bodies now stand.
    void Teleport(Vector2 position, float radians, bool fromOutside);
    void AttachCollider(Collider2D& collider);
    void DetachCollider(Collider2D& collider);

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _gravityScale = 1.0f;
    RigidbodyConstraints2D _constraints = RigidbodyConstraints2D::None;
    NotCopied<Live> _live;
};

}  // namespace engine
