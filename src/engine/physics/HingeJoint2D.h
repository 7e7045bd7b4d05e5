#pragma once

#include "engine/physics/Joint2D.h"

class b2RevoluteJoint;

namespace engine {

struct JointMotor2D {
    float motorSpeed = 0.0f;  // degrees per second
    float maxMotorTorque = 10000.0f;
};

struct JointAngleLimits2D {
    float min = 0.0f;  // degrees
    float max = 359.0f;
};

// Lets the own body turn about the anchor, which stays on the connected body (or the world). Angles are the
// own body's turn relative to the connected one since the joint was made; the motor drives that turn and the
// limits bound it.
class HingeJoint2D final : public Joint2D {
public:
    HingeJoint2D() = default;
    HingeJoint2D(const HingeJoint2D&) = default;

    bool UseMotor() const { return _useMotor; }
    void SetUseMotor(bool use);
    JointMotor2D Motor() const { return _motor; }
    void SetMotor(JointMotor2D motor);
    bool UseLimits() const { return _useLimits; }
    void SetUseLimits(bool use);
    JointAngleLimits2D Limits() const { return _limits; }
    void SetLimits(JointAngleLimits2D limits);

    // Degrees; 0 while the joint does not act.
    float JointAngle() const;
    // Degrees per second.
    float JointSpeed() const;

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& connected, b2Body& own, b2Vec2 connectedAnchor,
                         b2Vec2 ownAnchor) override;

private:
    void ApplySettings();
    void Configure(b2RevoluteJoint& hinge) const;

    bool _useMotor = false;
    JointMotor2D _motor;
    bool _useLimits = false;
    JointAngleLimits2D _limits;
};

}  // namespace engine
