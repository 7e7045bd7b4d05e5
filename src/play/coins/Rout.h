#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// A rocket route: a cubic Bezier curve over four control points in the scene.
class Rout : public engine::Component {
public:
    static constexpr int ControlPointCount = 4;

    Rout() = default;
    Rout(const Rout&) = default;

    const std::vector<engine::Ref<engine::Transform>>& GetPoints() const { return controlPoints; }
    // True when all four control points are there.
    bool IsComplete() const;
    // The curve's point at t in [0, 1]; throws std::logic_error when the route is not complete.
    engine::Vector3 GetBezierPoint(float t) const;
    // The `_pointNum` samples at t = k / _pointNum that the editor view draws (none while ShowRout is off or
    // the route is not complete); the last one is kept in gizmosPositions.
    std::vector<engine::Vector3> SampledRout();

    // Editor-set.
    std::vector<engine::Ref<engine::Transform>> controlPoints;
    int _pointNum = 35;
    bool ShowRout = false;
    engine::Vector3 gizmosPositions{};
};
