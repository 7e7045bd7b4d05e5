/*
 * Copies a route between a spline, whose tangents are offsets from their points, and a Bezier
 * path, whose controls are absolute positions. In the path's flat point list anchor k sits at
 * index 3k with its controls right beside it; both directions find them through the same two index
 * helpers, so they agree on which controls exist. Writing first matches the anchor count and
 * closedness, then sets the points; reading builds a fresh spline and leaves the path alone.
 */
#include "play/path/QelSplineTransmitter.h"

#include <stdexcept>
#include <string>

#include "core/log/Log.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "play/path/VectorText.h"

namespace Qel {

namespace {

bool IsClosed(const engine::Spline& spline) {
    return !spline.IsOpenEnded();
}

// The index of the control before anchor k, or -1 when it has none.
int ControlBefore(const engine::BezierPath& bezier, int anchor) {
    // An open path of 3 anchors has 7 points: anchor 1 is point 3 and the control before it is 3 *
    // 1 - 1 = 2. Anchor 0 has one only on a closed path, where it wraps round to the last point.
    if (anchor > 0) return 3 * anchor - 1;
    return bezier.IsClosed() ? bezier.NumPoints() - 1 : -1;
}

// The index of the control after anchor k, or -1 when it has none.
int ControlAfter(const engine::BezierPath& bezier, int anchor) {
    // With 3 anchors a closed path has 9 points, so anchor 2 finds its control at 7; an open one
    // has 7 points, index 7 is out of range and the result is -1.
    int after = 3 * anchor + 1;
    return after < bezier.NumPoints() ? after : -1;
}

}  // namespace

void QelSplineTransmitter::Awake() {
    if (_pathCreator.Get() == nullptr) _pathCreator = GetComponent<engine::PathCreator>();
    // Without a path component the spline just stays as it was; later calls through
    // RequirePathCreator look again, and throw if there is still none.
    if (engine::PathCreator* creator = _pathCreator.Get()) _spline = BuildSpline(creator->Bezier());
}

engine::PathCreator& QelSplineTransmitter::RequirePathCreator() {
    if (_pathCreator.Get() == nullptr) _pathCreator = GetComponent<engine::PathCreator>();
    engine::PathCreator* creator = _pathCreator.Get();
    if (creator == nullptr)
        throw std::logic_error("\"" + GetGameObject().Name() + "\" has no path component to transmit to");
    return *creator;
}

engine::Spline QelSplineTransmitter::GetCurrentSpline() {
    return BuildSpline(RequirePathCreator().Bezier());
}

bool QelSplineTransmitter::BuildPathFromSpline(const engine::Spline& spline) {
    // Checked before the path component is looked for, so a short spline gives false even where a
    // missing component would throw.
    if (spline.GetPointCount() < 2) {
        engine::Debug::LogError("\"" + GetGameObject().Name() +
                                "\": a route needs at least two points, got " +
                                std::to_string(spline.GetPointCount()));
        return false;
    }
    engine::BezierPath& bezier = RequirePathCreator().Bezier();
    EqualizeBezierLength(spline, bezier);
    BuildBezierPath(spline, bezier);
    return true;
}

void QelSplineTransmitter::EqualizeBezierLength(const engine::Spline& spline, engine::BezierPath& bezier) {
    const int count = spline.GetPointCount();
    if (count < 2) throw std::invalid_argument("QelSplineTransmitter: a path needs at least two points");
    if (bezier.NumAnchorPoints() != count) {
        // Resized as an open path: a closed one keeps at least three anchors and its closing pair.
        bezier.SetIsClosed(false);
        // The positions given to new anchors are provisional: BuildBezierPath writes every anchor
        // and control afterwards.
        for (int i = bezier.NumAnchorPoints(); i < count; ++i)
            bezier.AddSegmentToEnd(spline.GetPosition(i - 1));
        while (bezier.NumAnchorPoints() > count) bezier.DeleteSegment(bezier.NumPoints() - 1);
    }
    bezier.SetIsClosed(IsClosed(spline));
}

engine::BezierPath& QelSplineTransmitter::BuildBezierPath(const engine::Spline& spline,
                                                          engine::BezierPath& bezier) {
    // The indexing below holds only once count and closedness match, so a direct caller may pass a
    // path of another shape. After BuildPathFromSpline there is nothing left to do here.
    if (bezier.NumAnchorPoints() != spline.GetPointCount() || bezier.IsClosed() != IsClosed(spline))
        EqualizeBezierLength(spline, bezier);
    for (int k = 0; k < spline.GetPointCount(); ++k) {
        const engine::Vector3 position = spline.GetPosition(k);
        bezier.SetPoint(3 * k, position);
        if (int after = ControlAfter(bezier, k); after >= 0)
            bezier.SetPoint(after, position + spline.GetRightTangent(k));
        if (int before = ControlBefore(bezier, k); before >= 0)
            bezier.SetPoint(before, position + spline.GetLeftTangent(k));
    }
    bezier.SetSpace(engine::PathSpace::XY);
    return bezier;
}

engine::Spline QelSplineTransmitter::BuildSpline(const engine::BezierPath& bezier) {
    engine::Spline spline;
    spline.SetOpenEnded(!bezier.IsClosed());
    for (int k = 0; k < bezier.NumAnchorPoints(); ++k) {
        const engine::Vector3 anchor = bezier.GetPoint(3 * k);
        spline.InsertPointAt(k, anchor);
        spline.SetTangentMode(k, engine::TangentMode::Continuous);
        // The outer ends of an open path have no control, so that tangent is not set.
        if (int after = ControlAfter(bezier, k); after >= 0)
            spline.SetRightTangent(k, bezier.GetPoint(after) - anchor);
        if (int before = ControlBefore(bezier, k); before >= 0)
            spline.SetLeftTangent(k, bezier.GetPoint(before) - anchor);
    }
    return spline;
}

void QelSplineTransmitter::PrintBezierData(const engine::BezierPath& bezier) {
    for (int k = 0; k < bezier.NumAnchorPoints(); ++k) {
        const int before = ControlBefore(bezier, k);
        const int after = ControlAfter(bezier, k);
        Log::LogOut("\t ");
        Log::LogOut("\t [ " + std::to_string(k) + " ] ");
        Log::LogOut("\t point" + VectorText(bezier.GetPoint(3 * k)));
        if (before < 0 && after < 0) {
            Log::LogOut("\t NO tangents ");
        } else {
            // The points printed as tangents are the controls' absolute positions, not offsets
            // from the anchor.
            Log::LogOut(before >= 0 ? "\t tangent left" + VectorText(bezier.GetPoint(before))
                                    : "\t NO tangent left ");
            Log::LogOut(after >= 0 ? "\t tangent right" + VectorText(bezier.GetPoint(after))
                                   : "\t NO tangent right ");
        }
        Log::LogOut("\t ");
    }
}

}  // namespace Qel
