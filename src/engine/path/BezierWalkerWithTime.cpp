#include "engine/path/BezierWalkerWithTime.h"

namespace engine {

double BezierWalkerWithTime::Step(const BezierSpline& /*spline*/, double progress, float deltaTime,
                                  bool forward) const {
    // No travel time: there at once.
    if (_travelTime <= 0.0f) return forward ? 1.0 : 0.0;
    double share = static_cast<double>(deltaTime) / static_cast<double>(_travelTime);
    return forward ? progress + share : progress - share;
}

}  // namespace engine
