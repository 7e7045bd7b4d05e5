/*
 * Refits a path to new end points by measuring how much the start-to-end difference changes on
 * each axis, as a percentage. The end points move straight to their new positions, while the inner
 * points scale their offsets from the old end. Handles follow only for points whose auto-transform
 * flag is on, so CheckAutoTransformSpline has to run before UpdatePosition to affect it.
 */
#include "play/coins/Spline.h"

#include <stdexcept>

#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "play/coins/IntermediatePointOfSpline.h"

namespace Tidepop {

namespace {

// The inner points in child order.
template <class Visit>
void ForEachIntermediatePoint(engine::GameObject* holder, Visit visit) {
    // No holder means a path without inner points, which is allowed. Only direct children are
    // visited, and those without the component are skipped.
    if (holder == nullptr) return;
    engine::Transform& parent = holder->GetTransform();
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        if (auto* point = parent.GetChild(i).GetGameObject().GetComponent<IntermediatePointOfSpline>())
            visit(*point);
    }
}

}  // namespace

void Spline::CheckAutoTransformSpline() {
    if (!_autoTranformSpline) return;
    if (ExtremePointOfSpline* start = _startPoint.Get()) start->EnableAutoTranform();
    if (ExtremePointOfSpline* end = _endPoint.Get()) end->EnableAutoTranform();
    ForEachIntermediatePoint(_intermediatePoints.Get(),
                             [](IntermediatePointOfSpline& p) { p.EnableAutoTranform(); });
}

float Spline::GetPercentDistanceTransformation(float DistanceOriginalAxis, float DistanceNewAxis) {
    // Avoids dividing by zero when both ends share this coordinate. The resulting 0 percent puts
    // the inner points level with the new end on that axis.
    if (DistanceOriginalAxis == 0.0f) return 0.0f;
    // An original difference of -4 and a new one of -6 give 150; opposite signs give a negative
    // percentage, which mirrors the path on that axis.
    return DistanceNewAxis * 100.0f / DistanceOriginalAxis;
}

void Spline::UpdatePosition(engine::Vector3 startPosition, engine::Vector3 endPosition) {
    ExtremePointOfSpline* start = _startPoint.Get();
    ExtremePointOfSpline* end = _endPoint.Get();
    if (start == nullptr || end == nullptr)
        throw std::logic_error("Tidepop::Spline: \"" + GetGameObject().Name() + "\" lacks an end point");
    // Has to be read before the end point moves, since the percentages and the inner points'
    // offsets are both measured from the old end.
    const engine::Vector3 oldEnd = end->GetTransform().Position();
    const engine::Vector3 oldDifference = start->GetTransform().Position() - oldEnd;
    const engine::Vector3 newDifference = startPosition - endPosition;
    const float percentX = GetPercentDistanceTransformation(oldDifference.x, newDifference.x);
    const float percentY = GetPercentDistanceTransformation(oldDifference.y, newDifference.y);
    start->SetPosition(startPosition, percentX, percentY);
    end->SetPosition(endPosition, percentX, percentY);
    ForEachIntermediatePoint(_intermediatePoints.Get(), [&](IntermediatePointOfSpline& p) {
        p.UpdatePosition(percentX, percentY, oldEnd, endPosition);
    });
}

void Spline::Destroy() {
    engine::Destroy(GetGameObject());
}

}  // namespace Tidepop
