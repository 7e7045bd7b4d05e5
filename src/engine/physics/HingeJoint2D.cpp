/*
 * Keeps motor and limit settings in degrees and passes them to a Box2D revolute joint in radians.
 * Setters store first and then update a live joint; without one, the values wait until CreateJoint
 * applies them through the same Configure.
 */
#include "engine/physics/HingeJoint2D.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
// The unchecked cast holds because CreateJoint makes nothing but revolute joints.
b2RevoluteJoint* AsRevolute(b2Joint* joint) {
    return static_cast<b2RevoluteJoint*>(joint);
}
}  // namespace

void HingeJoint2D::SetUseMotor(bool use) {
    _useMotor = use;
    ApplySettings();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    _motor = motor;
    ApplySettings();
}

void HingeJoint2D::SetUseLimits(bool use) {
    _useLimits = use;
    ApplySettings();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    _limits = limits;
    ApplySettings();
}

float HingeJoint2D::JointAngle() const {
    b2Joint* joint = LiveJoint();
    return joint ? AsRevolute(joint)->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
    b2Joint* joint = LiveJoint();
    return joint ? AsRevolute(joint)->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

void HingeJoint2D::ApplySettings() {
    if (b2Joint* joint = LiveJoint()) {
        Configure(*AsRevolute(joint));
        // Box2D does not simulate sleeping bodies, so the own body is woken to act on the new
        // settings.
        joint->GetBodyB()->SetAwake(true);
    }
}

void HingeJoint2D::Configure(b2RevoluteJoint& hinge) const {
    hinge.EnableMotor(_useMotor);
    hinge.SetMotorSpeed(_motor.motorSpeed * Mathf::Deg2Rad);
    hinge.SetMaxMotorTorque(std::max(0.0f, _motor.maxMotorTorque));
    hinge.EnableLimit(_useLimits);
    // Box2D requires lower <= upper, so swapped limits are put in order: min 90 and max -30 become
    // -30 to 90.
    float lower = std::min(_limits.min, _limits.max), upper = std::max(_limits.min, _limits.max);
    hinge.SetLimits(lower * Mathf::Deg2Rad, upper * Mathf::Deg2Rad);
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body& connected, b2Body& own, b2Vec2 connectedAnchor,
                                   b2Vec2 ownAnchor) {
    b2RevoluteJointDef definition;
    FillDefinition(definition, connected, own);
    definition.localAnchorA = connectedAnchor;
    definition.localAnchorB = ownAnchor;
    // Makes the current pose angle zero: with the own body at 50 degrees and the connected one at
    // 20, the reference is 30 and JointAngle starts at 0.
    definition.referenceAngle = own.GetAngle() - connected.GetAngle();
    b2Joint* joint = world.CreateJoint(&definition);
    Configure(*AsRevolute(joint));
    return joint;
}

}  // namespace engine
