#pragma once

#include "engine/path/BezierWalker.h"

namespace engine {

// Walks its spline in a travel time: the progress grows evenly with time (each segment of the spline taking
// an equal share of it), reaching 1 once the travel time has passed.
class BezierWalkerWithTime final : public BezierWalker {
public:
    BezierWalkerWithTime() = default;
    explicit BezierWalkerWithTime(float travelTime) : _travelTime(travelTime) {}

    float TravelTime() const { return _travelTime; }
    void SetTravelTime(float seconds) { _travelTime = seconds; }

protected:
    double Step(const BezierSpline& spline, double progress, float deltaTime, bool forward) const override;

private:
    float _travelTime = 5.0f;
};

}  // namespace engine
