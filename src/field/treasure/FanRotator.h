#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/IRigidbodyUtility.h"

// A spinner held in place that either turns by itself every physics step or stays still until something
// hits it, which gives it a twist. It takes part in no move: taps, rays and the update tick do not reach
// it, and its kind is never spawned as a replacement.
class FanRotator final : public engine::Component, public IRigidbodyUtility {
public:
    enum class Types { Rotation = 0, Influenced = 1 };

    FanRotator() = default;
    FanRotator(const FanRotator&) = default;

    // The body kinematic unless influenced, and held in place with its rotation free.
    void OnEnable() override;
    // A turning spinner turns about its own z axis by its rotation's z component + _speedRotate / 100
    // degrees.
    void FixedUpdate() override;
    // An influenced spinner gets an impulse torque of _speedRotate; a turning one ignores it.
    void ObjectHit(float delay);
    bool CheckPermissionToSpawn() const { return false; }

    engine::Rigidbody2D* Rigidbody2D() const override { return _rb.Get(); }

    // Editor-set; the body is required.
    Types _type = Types::Rotation;
    engine::Ref<engine::Rigidbody2D> _rb;
    float _speedRotate = 0.0f;

private:
    void SetRigidBodyKinematicState();
    void FreezePosition();
    void TwistImpulse();
    void TwistConstantly();
};
