#pragma once

#include "engine/math/Vector3.h"
#include "engine/path/BezierSpline.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "play/coins/ExtremePointOfSpline.h"

namespace Tidepop {

// A path template for the flying symbols: a library spline with a start point, an end point and inner
// points. A copy is stretched onto a flight's two ends: the ends move there, and the inner points (and, with
// auto-transform, every handle) are scaled by the same proportions on each axis.
class Spline : public engine::Component {
public:
    Spline() = default;
    Spline(const Spline&) = default;

    // The creation of a copy: with `_autoTranformSpline` every point of the path stretches its handles.
    void Awake() override { CheckAutoTransformSpline(); }
    void CheckAutoTransformSpline();

    // Stretches the path from its current ends onto startPosition and endPosition.
    void UpdatePosition(engine::Vector3 startPosition, engine::Vector3 endPosition);
    // DistanceNewAxis × 100 / DistanceOriginalAxis; 0 when the original distance is 0.
    static float GetPercentDistanceTransformation(float DistanceOriginalAxis, float DistanceNewAxis);
    engine::BezierSpline* GetBezierSpline() const { return _bezierSpline.Get(); }
    // Destroys the path's object.
    void Destroy();

    // Editor-set. The inner points are the children of `_intermediatePoints` that carry
    // IntermediatePointOfSpline (it may be the spline's own object, whose children are all its points).
    engine::Ref<engine::BezierSpline> _bezierSpline;
    engine::Ref<ExtremePointOfSpline> _startPoint;
    engine::Ref<ExtremePointOfSpline> _endPoint;
    engine::Ref<engine::GameObject> _intermediatePoints;
    bool _autoTranformSpline = false;
};

}  // namespace Tidepop
