#pragma once

#include "engine/physics/Joint2D.h"

class b2DistanceJoint;

namespace engine {

// Keeps the two anchors at a distance like a spring: Frequency (oscillations per second; 0 makes a rigid
// rod) and DampingRatio (0 none, 1 critical). With AutoConfigureDistance the distance is the one between the
// anchors when the joint is made.
class SpringJoint2D final : public Joint2D {
public:
    SpringJoint2D() = default;
    SpringJoint2D(const SpringJoint2D&) = default;

    float Distance() const { return _distance; }
    void SetDistance(float distance);
    bool AutoConfigureDistance() const { return _autoConfigureDistance; }
    void SetAutoConfigureDistance(bool autoConfigure);
    float Frequency() const { return _frequency; }
    void SetFrequency(float frequency);
    float DampingRatio() const { return _dampingRatio; }
    void SetDampingRatio(float ratio);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& connected, b2Body& own, b2Vec2 connectedAnchor,
                         b2Vec2 ownAnchor) override;

private:
    void Configure(b2DistanceJoint& spring) const;
    void ApplySettings();

    float _distance = 0.005f;
    bool _autoConfigureDistance = true;
    float _frequency = 1.0f;
    float _dampingRatio = 0.0f;
};

}  // namespace engine
