#pragma once

#include <vector>

#include "core/kinds/PrefabName.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The parameters of one hawser anchor, as the level gives them to the anchor that builds its rope and wheel.
class IAnchorParameters {
public:
    virtual ~IAnchorParameters() = default;

    virtual PrefabName TargetObjectId() const = 0;  // the kind the anchor collects
    virtual void SetTargetObjectId(PrefabName value) = 0;
    virtual int TargetObjectAmount() const = 0;
    virtual void SetTargetObjectAmount(int value) = 0;
    virtual engine::Vector2 AnchorPosition() const = 0;
    virtual void SetAnchorPosition(engine::Vector2 value) = 0;
    virtual float AnchorRotation() const = 0;  // degrees
    virtual void SetAnchorRotation(float value) = 0;
    virtual engine::Vector2 WheelPosition() const = 0;
    virtual void SetWheelPosition(engine::Vector2 value) = 0;
    virtual const std::vector<engine::Vector3>& RopePoints() const = 0;  // in order
    virtual void SetRopePoints(std::vector<engine::Vector3> value) = 0;
};
