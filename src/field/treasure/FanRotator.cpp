/*
 * Sets the body's type and constraints on enabling, then lets _type choose what spins it: each
 * physics step turns the transform, or each hit adds a torque. The step and hit handlers test
 * _type, so a call meant for the other type does nothing.
 */
#include "field/treasure/FanRotator.h"

#include "engine/scene/GameObject.h"

void FanRotator::OnEnable() {
    SetRigidBodyKinematicState();
    FreezePosition();
}

void FanRotator::FixedUpdate() {
    if (_type == Types::Rotation) TwistConstantly();
}

void FanRotator::ObjectHit(float /*delay*/) {
    if (_type == Types::Influenced) TwistImpulse();
}

void FanRotator::SetRigidBodyKinematicState() {
    // A torque moves only a dynamic body, so the influenced type needs one; the other is turned
    // through its transform.
    if (engine::Rigidbody2D* body = _rb.Get())
        body->SetBodyType(_type == Types::Influenced ? engine::RigidbodyType2D::Dynamic
                                                     : engine::RigidbodyType2D::Kinematic);
}

void FanRotator::FreezePosition() {
    if (engine::Rigidbody2D* body = _rb.Get())
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezePosition);
}

void FanRotator::TwistImpulse() {
    if (engine::Rigidbody2D* body = _rb.Get()) body->AddTorque(_speedRotate, engine::ForceMode2D::Impulse);
}

void FanRotator::TwistConstantly() {
    engine::Transform& transform = GetTransform();
    transform.Rotate(transform.Rotation().z + _speedRotate / 100.0f);
}
