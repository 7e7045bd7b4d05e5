/*
 * Keeps a component's settings and its Box2D body in step. Enabling builds the body from the
 * transform and _live, brings colliders over, applies constraints and mass, then retries waiting
 * joints; disabling saves the velocities into _live and takes the body down. Setters of editor
 * values store first and touch the body only if there is one, so a disabled component's changes
 * take effect in the next CreateBody. SetType and SetFixedRotation make Box2D recompute the mass,
 * so ApplyMass follows both. Angles are radians in _live and Box2D, degrees in the public methods.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/math/Mathf.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactReader.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

constexpr float MinimumMass = 0.0001f;

// Dynamic leaves the switch by break, so a value outside the enum also becomes a dynamic body.
b2BodyType ToBox2DType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // The body belongs to the system's world, so it is destroyed here only while there still is a
    // system.
    if (_live.body && Physics2DSystem::Find()) DestroyBody();
}

void Rigidbody2D::OnEnable() {
    CreateBody();
}

void Rigidbody2D::OnDisable() {
    DestroyBody();
}

void Rigidbody2D::CreateBody() {
    if (_live.body) return;
    Physics2DSystem& system = Physics2DSystem::Require();
    Transform& transform = GetTransform();
    Vector3 position = transform.Position();
    b2BodyDef definition;
    definition.type = ToBox2DType(_bodyType);
    definition.position.Set(position.x, position.y);
    definition.angle = transform.WorldAngle() * Mathf::Deg2Rad;
    // These are the velocities DestroyBody saved, or ones set while there was no body, so motion
    // survives disabling and enabling.
    definition.linearVelocity = ToB2(_live.velocity);
    definition.angularVelocity = _live.angularVelocity;
    definition.linearDamping = _drag;
    definition.angularDamping = _angularDrag;
    definition.gravityScale = _gravityScale;
    definition.fixedRotation = FreezeRotation();
    definition.enabled = _simulated;
    _live.body = system.World().CreateBody(&definition);
    system.AddBody(*this);
    // The body was just made from this pose; a flag left set would make the next sync take it for
    // a new move.
    transform.SetHasChanged(false);

    // Colliders already in the world below this object move onto the new body.
    for (Collider2D* collider : GetGameObject().GetComponentsInChildren<Collider2D>()) {
        // FindBody leaves out colliders that belong to a nearer body further down. The new body
        // must already be in _live for this comparison and for the rebuild.
        if (collider->_live.handle && collider->FindBody() == this) collider->Rebuild();
    }
    // Comes after the colliders, because ApplyMass takes the inertia from the shapes on the body.
    ApplyConstraints();
    system.RetryJoints();
}

void Rigidbody2D::DestroyBody() {
    if (!_live.body) return;
    Physics2DSystem* system = Physics2DSystem::Find();
    b2Body* body = _live.body;
    // Must be read before the body goes; the next CreateBody starts from them.
    _live.velocity = FromB2(body->GetLinearVelocity());
    _live.angularVelocity = body->GetAngularVelocity();
    // Box2D would free this joint along with the body, so it goes first and its pointer is
    // cleared.
    DestroyConstraint();
    std::vector<Collider2D*> colliders;
    // Emptying the member list first keeps the loop valid even if a collider detaches itself on
    // leaving.
    colliders.swap(_live.colliders);
    for (Collider2D* collider : colliders) collider->LeaveBody();
    // Box2D takes the joints on this body with it and tells their components.
    system->World().DestroyBody(body);
    _live.body = nullptr;
    system->RemoveBody(*this);
}

void Rigidbody2D::AttachCollider(Collider2D& collider) {
    _live.colliders.push_back(&collider);
}

void Rigidbody2D::DetachCollider(Collider2D& collider) {
    // Keeps the others in attachment order; a collider that is not listed changes nothing.
    std::erase(_live.colliders, &collider);
}

// Gives a dynamic body exactly _mass while keeping the inertia in proportion to its shapes. If the
// shapes weigh 4 with inertia 2 and _mass is 1, scale is 0.25 and the inertia becomes 0.5. Other
// body types are left alone, as Box2D gives them no mass.
void Rigidbody2D::ApplyMass() {
    b2Body* body = _live.body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // The shapes decide how the mass spreads; the mass itself is ours.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // Without mass from the shapes there is nothing to scale, and the division would be by zero.
    if (data.mass > 0.0f) {
        float scale = _mass / data.mass;
        data.I *= scale;  // inertia about the origin grows with the density like the mass
    }
    data.mass = _mass;
    body->SetMassData(&data);
}

void Rigidbody2D::DestroyConstraint() {
    if (!_live.constraint) return;
    Physics2DSystem::Require().World().DestroyJoint(_live.constraint);
    _live.constraint = nullptr;
}

void Rigidbody2D::ApplyConstraints() {
    if (!_live.body) return;
    // When this flag changes, in either direction, Box2D also zeroes the angular velocity; an
    // unchanged flag leaves the spin alone.
    _live.body->SetFixedRotation(FreezeRotation());
    RebuildConstraintJoint();
    ApplyMass();  // Box2D recomputes the mass when fixed rotation changes
}

void Rigidbody2D::RebuildConstraintJoint() {
    // The old joint goes even when no axis is frozen any more, which is how unfreezing releases
    // the body.
    DestroyConstraint();
    b2Body* body = _live.body;
    if (!body) return;
    bool freezeX = HasConstraint(_constraints, RigidbodyConstraints2D::FreezePositionX);
    bool freezeY = HasConstraint(_constraints, RigidbodyConstraints2D::FreezePositionY);
    if (!freezeX && !freezeY) return;
    Physics2DSystem& system = Physics2DSystem::Require();
    b2Body& ground = system.Ground();
    if (freezeX && freezeY) {
        // Pinned where it is, free to turn.
        b2RevoluteJointDef pin;
        pin.Initialize(&ground, body, body->GetPosition());
        _live.constraint = system.World().CreateJoint(&pin);
    } else {
        // Free along the one axis that is not frozen.
        b2WheelJointDef rail;
        // The axis is the direction left free: freezing X passes (0, 1), so the body slides
        // vertically and x is held. A wheel joint also leaves rotation free, and its default
        // definition has no limit, motor or spring.
        rail.Initialize(&ground, body, body->GetPosition(),
                        freezeX ? b2Vec2(0.0f, 1.0f) : b2Vec2(1.0f, 0.0f));
        _live.constraint = system.World().CreateJoint(&rail);
    }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
    if (!_live.body) return;
    _live.body->SetType(ToBox2DType(type));
    // SetType resets the mass to what the shapes weigh, so the set mass has to be put back.
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    if (_live.body) _live.body->SetEnabled(simulated);
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negation so that NaN, which fails every comparison, is caught too; 0, -2 and
    // NaN all become 0.0001.
    if (!(mass >= MinimumMass)) {
        Debug::LogWarning("Rigidbody2D on \"" + GetGameObject().Name() + "\": mass " + std::to_string(mass) +
                          " is not positive; using " + std::to_string(MinimumMass));
        mass = MinimumMass;
    }
    _mass = mass;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    // Negative damping would speed the body up, so it counts as 0.
    _drag = std::max(drag, 0.0f);
    if (_live.body) _live.body->SetLinearDamping(_drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    if (_live.body) _live.body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_live.body) {
        _live.body->SetGravityScale(scale);
        // A sleeping body is not moved by gravity, so it would hang still despite the new scale.
        _live.body->SetAwake(true);
    }
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    _constraints = constraints;
    ApplyConstraints();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    int bits = static_cast<int>(_constraints);
    int flag = static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    // Only the rotation bit changes: clearing it from FreezeAll gives 7 & ~4 = 3, which is
    // FreezePosition.
    SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? bits | flag : bits & ~flag));
}

Vector2 Rigidbody2D::Velocity() const {
    return _live.body ? FromB2(_live.body->GetLinearVelocity()) : _live.velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (_live.body) {
        _live.body->SetLinearVelocity(ToB2(velocity));
    } else {
        // Kept for the next CreateBody, which starts the body with it.
        _live.velocity = velocity;
    }
}

float Rigidbody2D::AngularVelocity() const {
    // Both sources hold radians, so one conversion serves either.
    return (_live.body ? _live.body->GetAngularVelocity() : _live.angularVelocity) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    float radians = degreesPerSecond * Mathf::Deg2Rad;
    if (_live.body) {
        _live.body->SetAngularVelocity(radians);
    } else {
        _live.angularVelocity = radians;
    }
}

Vector2 Rigidbody2D::Position() const {
    if (_live.body) return FromB2(_live.body->GetPosition());
    Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    return _live.body ? _live.body->GetAngle() * Mathf::Rad2Deg : GetTransform().WorldAngle();
}

void Rigidbody2D::SetPosition(Vector2 position) {
    Transform& transform = GetTransform();
    // Physics knows only x and y; the object keeps its z.
    transform.SetPosition({position.x, position.y, transform.Position().z});
    if (!_live.body) return;
    Teleport(position, _live.body->GetAngle(), true);
    // The body already stands there; without this the next sync would see a moved transform and
    // teleport it again.
    transform.SetHasChanged(false);
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& transform = GetTransform();
    transform.SetRotation(Quaternion::AngleZ(degrees));
    if (!_live.body) return;
    Teleport(FromB2(_live.body->GetPosition()), degrees * Mathf::Deg2Rad, true);
    transform.SetHasChanged(false);
}

// Needs an existing body. The transform is not written here, so callers keep it in step
// themselves.
void Rigidbody2D::Teleport(Vector2 position, float radians, bool fromOutside) {
    b2Body* body = _live.body;
    // Has to be compared before SetTransform overwrites the old position.
    bool moved = FromB2(body->GetPosition()) != position;
    body->SetTransform(ToB2(position), radians);
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
    // The constraint joint is anchored at the old place and would pull the body back. A pure
    // rotation leaves the anchor valid, so the joint stays.
    if (moved && _live.constraint) RebuildConstraintJoint();
    if (fromOutside) Physics2DSystem::Require().ReanchorJoints(*body);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    _live.moveTarget = position;
    // Queued only when neither move is pending, so calling both MovePosition and MoveRotation
    // before a step queues the body once. The flag is set after this test; a repeated call just
    // replaces the target.
    if (!_live.movePending && !_live.rotatePending) Physics2DSystem::Require().QueueMove(*this);
    _live.movePending = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    _live.rotateTarget = degrees * Mathf::Deg2Rad;
    if (!_live.movePending && !_live.rotatePending) Physics2DSystem::Require().QueueMove(*this);
    _live.rotatePending = true;
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
    return _live.body ? FromB2(_live.body->GetWorldCenter()) : Position();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!_live.body) return;
    if (mode == ForceMode2D::Impulse) {
        _live.body->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        _live.body->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (!_live.body) return;
    if (mode == ForceMode2D::Impulse) {
        // The position is a world point; off the center of mass the push also turns the body. With
        // the center at (0, 0), a push of (0, 2) at (3, 0) turns it by 3 * 2 = 6,
        // counter-clockwise.
        _live.body->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    } else {
        _live.body->ApplyForce(ToB2(force), ToB2(position), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!_live.body) return;
    if (mode == ForceMode2D::Impulse) {
        _live.body->ApplyAngularImpulse(torque, true);
    } else {
        _live.body->ApplyTorque(torque, true);
    }
}

bool Rigidbody2D::IsAwake() const {
    // Without a body this is false, so IsSleeping is then true.
    return _live.body && _live.body->IsAwake();
}

void Rigidbody2D::Sleep() {
    // Box2D also clears velocities and pending forces here, so WakeUp does not resume the earlier
    // motion.
    if (_live.body) _live.body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (_live.body) _live.body->SetAwake(true);
}

int Rigidbody2D::GetContacts(std::span<ContactPoint2D> contacts) const {
    if (!_live.body) return 0;
    return ContactReader::Read(*_live.body, nullptr, contacts);
}

std::vector<Collider2D*> Rigidbody2D::AttachedColliders() const {
    // Returns a copy, so callers may attach or detach colliders while going through it.
    return _live.colliders;
}

}  // namespace engine
