/*
 * Evaluates a cubic Bezier curve from the current world positions of its control points, so moving
 * a point changes the route at once.
 */
#include "play/coins/Rout.h"

#include <stdexcept>

#include "engine/path/CubicBezier.h"
#include "engine/scene/GameObject.h"

bool Rout::IsComplete() const {
    // The count is checked first, since GetBezierPoint indexes entries 0 to 3 directly.
    if (controlPoints.size() != ControlPointCount) return false;
    for (const auto& point : controlPoints)
        if (point.Get() == nullptr) return false;
    return true;
}

engine::Vector3 Rout::GetBezierPoint(float t) const {
    if (!IsComplete())
        throw std::logic_error("Rout: \"" + GetGameObject().Name() + "\" lacks control points");
    const engine::CubicBezier curve{controlPoints[0].Get()->Position(), controlPoints[1].Get()->Position(),
                                    controlPoints[2].Get()->Position(), controlPoints[3].Get()->Position()};
    return curve.Evaluate(t);
}

std::vector<engine::Vector3> Rout::SampledRout() {
    std::vector<engine::Vector3> samples;
    if (!ShowRout || !IsComplete()) return samples;
    for (int k = 0; k < _pointNum; ++k) {
        // With 35 points, t runs from 0 to 34/35, about 0.971; the curve's end at t = 1 is not
        // sampled.
        gizmosPositions = GetBezierPoint(static_cast<float>(k) / static_cast<float>(_pointNum));
        samples.push_back(gizmosPositions);
    }
    return samples;
}
