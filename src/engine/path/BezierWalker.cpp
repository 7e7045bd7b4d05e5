/*
 * Advances the progress along the spline once per update and places the object there. Update asks
 * the derived Step for the raw progress, folds it back into 0 to 1 according to the travel mode,
 * then moves and optionally turns the object.
 */
#include "engine/path/BezierWalker.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

void BezierWalker::SetNormalizedT(float t) {
    _progress = std::clamp(static_cast<double>(t), 0.0, 1.0);
    _completed = false;
}

void BezierWalker::Update() {
    BezierSpline* spline = _spline.Get();
    if (!spline || spline->Count() == 0) return;
    if (_travelMode == TravelMode::Once && _completed) return;
    double next = Step(*spline, _progress, Time::DeltaTime(), _forward);
    bool passedEnd = false;
    if (_forward && next >= 1.0 - EndSnap) {
        passedEnd = true;
        if (_travelMode == TravelMode::Once) {
            next = 1.0;
        } else if (_travelMode == TravelMode::Loop) {
            // A progress of 1.03 goes on at 0.03, so the overshoot is kept; one snapped from just
            // below 1 would turn negative and is held at 0.
            next = std::max(0.0, next - 1.0);
            if (next < EndSnap) next = 0.0;
        } else {
            next = std::min(1.0, 2.0 - next);
            _forward = false;
        }
    } else if (!_forward && next <= EndSnap) {
        passedEnd = true;
        next = std::min(1.0, std::max(0.0, -next));
        _forward = true;
    }
    _progress = std::clamp(next, 0.0, 1.0);
    Transform& t = GetTransform();
    // Once done, the object sits on the end point exactly (a looping spline's end is its start).
    t.SetPosition(spline->GetPoint(static_cast<float>(_progress)));
    if (_lookAt == LookAtMode::Forward) {
        Vector3 d = spline->GetTangent(static_cast<float>(_progress));
        if (!_forward) d = -d;
        if (d.x != 0.0f || d.y != 0.0f) t.SetEulerAngles({0.0f, 0.0f, std::atan2(d.y, d.x) * Mathf::Rad2Deg});
    }
    // The callback comes last because it may destroy the walker, so no member may be touched after
    // it.
    if (passedEnd) {
        _completed = true;
        if (_onPathCompleted) _onPathCompleted();
    }
}

}  // namespace engine
