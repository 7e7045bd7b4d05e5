#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/path/BezierPoint.h"
#include "engine/path/CubicBezier.h"
#include "engine/scene/Component.h"

namespace engine {

// A spline through the BezierPoints on its object's direct children, in child order; segment i runs from
// point i, pulled by its following handle, to point i + 1, pulled by that point's preceding handle (a looping
// spline adds the segment back to point 0). Positions are in world space. Normalised t runs over the whole
// spline, each segment taking an equal share of it.
class BezierSpline final : public Component {
public:
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    int Count() const { return static_cast<int>(Points().size()); }
    std::vector<BezierPoint*> Points() const;
    // Creates a point object under the spline at a world position (handles as a new point has them).
    BezierPoint& AddPoint(Vector3 position);

    int SegmentCount() const;
    // The point at normalised t in [0, 1] (wrapped when looping, clamped otherwise). Throws without points.
    Vector3 GetPoint(float normalizedT) const;
    // The derivative at normalised t, per unit of normalised t.
    Vector3 GetTangent(float normalizedT) const;
    // Arc length, summed over `samplesPerSegment` chords per segment.
    float Length(int samplesPerSegment = 64) const;
    // Moves t along the spline by a distance (negative goes back), in `accuracy` steps that each follow the
    // local speed of the curve; returns the point reached. t is not wrapped or clamped here.
    Vector3 MoveAlongSpline(float& normalizedT, float deltaMovement, int accuracy = 3) const;

private:
    struct Locator {
        CubicBezier segment;
        float t;
    };
    Locator Locate(const std::vector<BezierPoint*>& points, float normalizedT) const;
    int SegmentsOf(size_t pointCount) const;

    bool _loop = false;
};

}  // namespace engine
