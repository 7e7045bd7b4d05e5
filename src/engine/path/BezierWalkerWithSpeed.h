#pragma once

#include "engine/path/BezierWalker.h"

namespace engine {

// Walks its spline at a speed in world units per second, along the curve's length.
class BezierWalkerWithSpeed final : public BezierWalker {
public:
    BezierWalkerWithSpeed() = default;
    explicit BezierWalkerWithSpeed(float speed) : _speed(speed) {}

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

protected:
    double Step(const BezierSpline& spline, double progress, float deltaTime, bool forward) const override;

private:
    float _speed = 5.0f;
};

}  // namespace engine
