#pragma once

// Capability: the icon that flies from a collected object to its goal counter.
class IGoalIconFlyingObject {
public:
    virtual ~IGoalIconFlyingObject() = default;
};
