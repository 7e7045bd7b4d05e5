#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// One cubic Bezier segment: from anchor p0 to anchor p3, pulled by controls p1 and p2.
struct CubicBezier {
    Vector3 p0;
    Vector3 p1;
    Vector3 p2;
    Vector3 p3;

    Vector3 Evaluate(float t) const {
        float u = 1.0f - t;
        return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
    }
    // First derivative with respect to t.
    Vector3 Derivative(float t) const {
        float u = 1.0f - t;
        return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
    }
    // Length of the control polygon: an upper bound of the arc length, used to choose sample counts.
    float ControlNetLength() const {
        return Vector3::Distance(p0, p1) + Vector3::Distance(p1, p2) + Vector3::Distance(p2, p3);
    }
};

}  // namespace engine
