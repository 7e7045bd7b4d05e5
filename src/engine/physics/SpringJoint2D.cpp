/*
 * Maps distance, frequency and damping ratio onto a Box2D distance joint. Setters store the value,
 * and ApplySettings passes it to the live joint if there is one; CreateJoint ends in the same
 * Configure, so both paths give equal results.
 */
#include "engine/physics/SpringJoint2D.h"

#include <algorithm>
#include <cfloat>

#include <box2d/box2d.h>

namespace engine {

void SpringJoint2D::SetDistance(float distance) {
    _distance = distance;
    ApplySettings();
}

void SpringJoint2D::SetAutoConfigureDistance(bool autoConfigure) {
    _autoConfigureDistance = autoConfigure;
    // The joint is made again because CreateJoint is where the distance is measured. Switching off
    // keeps the last measured value.
    if (autoConfigure) Rebuild(AnchorRule::Keep);
}

void SpringJoint2D::SetFrequency(float frequency) {
    _frequency = frequency;
    ApplySettings();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    _dampingRatio = ratio;
    ApplySettings();
}

void SpringJoint2D::ApplySettings() {
    if (b2Joint* joint = LiveJoint()) {
        Configure(*static_cast<b2DistanceJoint*>(joint));
        joint->GetBodyB()->SetAwake(true);
    }
}

void SpringJoint2D::Configure(b2DistanceJoint& spring) const {
    // Box2D raises lengths near 0 to a small minimum, so the rigid case below uses the returned
    // length, not _distance.
    float length = spring.SetLength(std::max(_distance, 0.0f));
    // Box2D clamps each bound against the other, so open them up before narrowing.
    spring.SetMaxLength(FLT_MAX);
    if (_frequency > 0.0f) {
        float stiffness = 0.0f, damping = 0.0f;
        // Stiffness and damping depend on both bodies' masses as they are now.
        b2LinearStiffness(stiffness, damping, _frequency, std::max(_dampingRatio, 0.0f), spring.GetBodyA(),
                          spring.GetBodyB());
        spring.SetMinLength(0.0f);
        spring.SetStiffness(stiffness);
        spring.SetDamping(damping);
    } else {
        // Equal bounds make the rod: a distance of 2 gives minimum 2 and maximum 2.
        spring.SetMinLength(length);
        spring.SetMaxLength(length);
        spring.SetStiffness(0.0f);
        spring.SetDamping(0.0f);
    }
}

b2Joint* SpringJoint2D::CreateJoint(b2World& world, b2Body& connected, b2Body& own, b2Vec2 connectedAnchor,
                                    b2Vec2 ownAnchor) {
    if (_autoConfigureDistance) {
        // Overwrites the stored distance: world anchors at (0, 0) and (3, 4) give 5.
        _distance = b2Distance(connected.GetWorldPoint(connectedAnchor), own.GetWorldPoint(ownAnchor));
    }
    b2DistanceJointDef definition;
    FillDefinition(definition, connected, own);
    definition.localAnchorA = connectedAnchor;
    definition.localAnchorB = ownAnchor;
    b2Joint* joint = world.CreateJoint(&definition);
    Configure(*static_cast<b2DistanceJoint*>(joint));
    return joint;
}

}  // namespace engine
