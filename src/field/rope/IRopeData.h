#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

// What a rope is built from: its end, its looks, its points (none: straight from the rope to its end), and
// the physics of its segments and of its collider.
class IRopeData {
public:
    virtual ~IRopeData() = default;

    // The object held at the rope's end; it carries its own hinge joint and body. Borrowed.
    virtual engine::GameObject* EndPoint() const = 0;
    virtual float Thickness() const = 0;
    // Spacing that counts the segments of a straight rope.
    virtual float SegmentLength() const = 0;
    // Radius of each segment's circle; half of it thickens the edge collider.
    virtual float EdgeColliderRadius() const = 0;
    // World positions of the segments; none (or an empty list) makes a straight rope.
    virtual const std::optional<std::vector<engine::Vector2>>& RopePoints() const = 0;
    virtual bool StartPointIsKinematc() const = 0;
    virtual bool UseHingeJointLayerMask() const = 0;
    virtual bool UseEdgeColliderLayerMask() const = 0;
    virtual int PhysicsLayerMain() const = 0;
    virtual int PhysicsLayerSecondary() const = 0;
    virtual const std::string& VisualSortingLayer() const = 0;
    virtual int VisualSortingOrder() const = 0;
    // Segments of a straight rope; 0 works them out from the length.
    virtual int SegmentAmount() const = 0;
    virtual float LinearDrag() const = 0;
};
