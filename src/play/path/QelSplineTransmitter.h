#pragma once

#include "engine/path/BezierPath.h"
#include "engine/path/PathCreator.h"
#include "engine/path/Spline.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Qel {

// Translates between the engine's spline record (points with tangents relative to them) and the Bezier path
// of the path component on the same object (anchors with absolute controls), in both directions.
class QelSplineTransmitter : public engine::Component {
public:
    QelSplineTransmitter() = default;
    QelSplineTransmitter(const QelSplineTransmitter& other)
        : Component(other), _pathCreator(other._pathCreator) {}

    // Finds the path component and reads its path into the transmitter's spline.
    void Awake() override;

    // A new spline read from the path component's Bezier path. Throws when there is no path component.
    engine::Spline GetCurrentSpline();
    // Makes the path component's Bezier path follow the spline (see BuildBezierPath). False, with an error
    // logged, for a spline of fewer than two points, which no path can hold; the path is then left as it was.
    bool BuildPathFromSpline(const engine::Spline& spline);

    // Gives the path as many anchors as the spline has points, adding or removing segments at the end, and
    // the spline's closedness. The spline must have at least two points.
    static void EqualizeBezierLength(const engine::Spline& spline, engine::BezierPath& bezier);
    static void EqualizeBezierLength(engine::BezierPath& bezier, const engine::Spline& spline) {
        EqualizeBezierLength(spline, bezier);
    }
    // Writes the spline into a path of equal length: anchor k at point k, the controls on either side at
    // point k plus its tangents; then flattens the path for 2D use.
    static engine::BezierPath& BuildBezierPath(const engine::Spline& spline, engine::BezierPath& bezier);
    // Reads a path into a new spline: one continuous point per anchor, tangents relative to it.
    static engine::Spline BuildSpline(const engine::BezierPath& bezier);
    // Logs every anchor with the controls on either side.
    static void PrintBezierData(const engine::BezierPath& bezier);

    engine::PathCreator* GetPathCreator() const { return _pathCreator.Get(); }
    void SetPathCreator(engine::PathCreator* pathCreator) { _pathCreator = pathCreator; }
    // The spline read when the transmitter woke.
    const engine::Spline& AwakeSpline() const { return _spline; }

private:
    engine::PathCreator& RequirePathCreator();

    engine::Ref<engine::PathCreator> _pathCreator;
    engine::Spline _spline;
};

}  // namespace Qel
