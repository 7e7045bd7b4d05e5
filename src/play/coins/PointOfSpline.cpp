/*
 * Moves a spline point and, when its flag is on, scales its two Bezier handles by the percentages
 * given for the path. The handles are local offsets from the point, so they need scaling but no
 * shift.
 */
#include "play/coins/PointOfSpline.h"

#include "engine/path/BezierPoint.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void PointOfSpline::SetPosition(engine::Vector3 position, float percentTransformationX,
                                float percentTransformationY) {
    GetTransform().SetPosition(position);
    if (_autoTransformPoint) UpdatePositionForControlsPoints(percentTransformationX, percentTransformationY);
}

void PointOfSpline::UpdatePositionForControlsPoints(float percentTransformationX,
                                                    float percentTransformationY) {
    auto* point = GetComponent<engine::BezierPoint>();
    if (point == nullptr) {
        engine::Debug::LogError("PointOfSpline: \"" + GetGameObject().Name() + "\" is no point of a spline");
        return;
    }
    // A handle x of 2 becomes 3 at 150 percent; a negative percentage flips the handle on that
    // axis and zero flattens it.
    auto scaled = [&](engine::Vector3 handle) {
        return engine::Vector3{handle.x * percentTransformationX / 100.0f,
                               handle.y * percentTransformationY / 100.0f, 0.0f};
    };
    // Read before the preceding handle is written, because that write can change the following
    // handle when the two are linked.
    const engine::Vector3 following = point->FollowingControlPointLocalPosition();
    point->SetPrecedingControlPointLocalPosition(scaled(point->PrecedingControlPointLocalPosition()));
    if (point->HandleMode() != engine::BezierHandleMode::Mirrored)
        point->SetFollowingControlPointLocalPosition(scaled(following));
}
