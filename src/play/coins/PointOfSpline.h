#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

// A point of a path template's spline (on the object of one of the library spline's points). Moving it can
// stretch its handles by the same proportions as the path.
class PointOfSpline : public engine::Component {
public:
    // Sets the point's world position; with auto-transform on, then scales its handles by the percentages.
    void SetPosition(engine::Vector3 position, float percentTransformationX, float percentTransformationY);
    // The preceding handle's local (x, y) scaled by the percentages, z dropped; the following handle the same
    // way unless the point's handles are mirrored (the library keeps it mirrored then).
    void UpdatePositionForControlsPoints(float percentTransformationX, float percentTransformationY);
    static engine::Vector3 GetNewPositionForControlPoint(engine::Vector3 position, float percent) {
        return position * percent / 100.0f;
    }

    void EnableAutoTranform() { _autoTransformPoint = true; }
    bool AutoTransformPoint() const { return _autoTransformPoint; }

protected:
    PointOfSpline() = default;
    PointOfSpline(const PointOfSpline&) = default;

private:
    bool _autoTransformPoint = false;
};
