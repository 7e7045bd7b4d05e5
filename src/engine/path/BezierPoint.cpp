/*
 * Keeps a pair of handles in local space and converts them through the object's transform for
 * world-space access. The world setters go through the local ones, so the handle mode is always
 * applied in local space.
 */
#include "engine/path/BezierPoint.h"

#include "engine/scene/Transform.h"

namespace engine {

Vector3 BezierPoint::Position() const {
    return GetTransform().Position();
}

void BezierPoint::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
}

// The handle just set leads and is stored exactly as given; only the other one is adjusted.
void BezierPoint::SetPrecedingControlPointLocalPosition(Vector3 local) {
    _preceding = local;
    _following = ConstrainOppositeHandle(_mode, _preceding, _following);
}

void BezierPoint::SetFollowingControlPointLocalPosition(Vector3 local) {
    _following = local;
    _preceding = ConstrainOppositeHandle(_mode, _following, _preceding);
}

Vector3 BezierPoint::PrecedingControlPointPosition() const {
    return GetTransform().TransformPoint(_preceding);
}

void BezierPoint::SetPrecedingControlPointPosition(Vector3 world) {
    SetPrecedingControlPointLocalPosition(GetTransform().InverseTransformPoint(world));
}

Vector3 BezierPoint::FollowingControlPointPosition() const {
    return GetTransform().TransformPoint(_following);
}

void BezierPoint::SetFollowingControlPointPosition(Vector3 world) {
    SetFollowingControlPointLocalPosition(GetTransform().InverseTransformPoint(world));
}

// The following handle may change here, the preceding one never does; switching to Free leaves
// both as they are.
void BezierPoint::SetHandleMode(BezierHandleMode mode) {
    _mode = mode;
    _following = ConstrainOppositeHandle(_mode, _preceding, _following);
}

}  // namespace engine
