/*
 * Turns speed and frame time into a signed distance, negative when walking back, and lets the
 * spline move the progress by it.
 */
#include "engine/path/BezierWalkerWithSpeed.h"

namespace engine {

double BezierWalkerWithSpeed::Step(const BezierSpline& spline, double progress, float deltaTime,
                                   bool forward) const {
    float t = static_cast<float>(progress);
    float distance = _speed * deltaTime;
    spline.MoveAlongSpline(t, forward ? distance : -distance);
    return t;
}

}  // namespace engine
