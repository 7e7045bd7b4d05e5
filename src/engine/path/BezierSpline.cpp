/*
 * Evaluates a spline through the points found on the object's children. The list is gathered
 * afresh on each query, so added, removed or reordered children count at once. Locate turns a
 * normalised t into one cubic segment and a t within it, and the point, tangent, length and
 * movement queries build on that.
 */
#include "engine/path/BezierSpline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

namespace engine {

std::vector<BezierPoint*> BezierSpline::Points() const {
    std::vector<BezierPoint*> points;
    const Transform& t = GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        // Children without a BezierPoint are skipped, so a point's index can differ from its child
        // index.
        if (BezierPoint* p = t.GetChild(i).GetGameObject().GetComponent<BezierPoint>()) points.push_back(p);
    }
    return points;
}

BezierPoint& BezierSpline::AddPoint(Vector3 position) {
    GameObject& object = CreateGameObject("Point" + std::to_string(Count()), &GetTransform());
    object.GetTransform().SetPosition(position);
    return object.AddComponent<BezierPoint>();
}

int BezierSpline::SegmentsOf(size_t pointCount) const {
    int count = static_cast<int>(pointCount);
    if (count < 2) return 0;
    return _loop ? count : count - 1;
}

int BezierSpline::SegmentCount() const {
    return SegmentsOf(Points().size());
}

BezierSpline::Locator BezierSpline::Locate(const std::vector<BezierPoint*>& points, float normalizedT) const {
    if (points.empty()) {
        throw std::logic_error("BezierSpline on '" + GetGameObject().Name() + "' has no points");
    }
    int count = static_cast<int>(points.size());
    int segments = SegmentsOf(points.size());
    if (segments == 0) {
        Vector3 p = points.front()->Position();
        // A single point becomes a segment of zero length, so callers need no special case.
        return {CubicBezier{p, p, p, p}, 0.0f};
    }
    float t = normalizedT;
    if (_loop) {
        // Subtracting the floor also wraps negative values: -0.25 becomes 0.75.
        t -= std::floor(t);
    } else {
        t = std::clamp(t, 0.0f, 1.0f);
    }
    float scaled = t * static_cast<float>(segments);
    // With 3 segments, t = 0.5 scales to 1.5: segment 1 at 0.5. At t = 1 the floor would give 3,
    // so the cap selects segment 2 at its end.
    int index = std::min(static_cast<int>(std::floor(scaled)), segments - 1);
    // A looping spline's end (t = 1) wraps to 0: point 0 either way.
    const BezierPoint& a = *points[static_cast<size_t>(index)];
    const BezierPoint& b = *points[static_cast<size_t>((index + 1) % count)];
    return {CubicBezier{a.Position(), a.FollowingControlPointPosition(), b.PrecedingControlPointPosition(),
                        b.Position()},
            scaled - static_cast<float>(index)};
}

Vector3 BezierSpline::GetPoint(float normalizedT) const {
    Locator at = Locate(Points(), normalizedT);
    return at.segment.Evaluate(at.t);
}

Vector3 BezierSpline::GetTangent(float normalizedT) const {
    std::vector<BezierPoint*> points = Points();
    Locator at = Locate(points, normalizedT);
    // One unit of normalised t crosses all segments, so the segment's own derivative is multiplied
    // by their number.
    return at.segment.Derivative(at.t) * static_cast<float>(std::max(SegmentsOf(points.size()), 1));
}

float BezierSpline::Length(int samplesPerSegment) const {
    std::vector<BezierPoint*> points = Points();
    int segments = SegmentsOf(points.size());
    if (segments == 0) return 0.0f;
    // At least one chord per segment is used, and samples fall on the segment joints: 3 segments
    // at 64 samples make 192 chords.
    int samples = std::max(1, samplesPerSegment) * segments;
    float length = 0.0f;
    Vector3 previous = points.front()->Position();
    for (int i = 1; i <= samples; ++i) {
        Locator at = Locate(points, static_cast<float>(i) / static_cast<float>(samples));
        Vector3 p = at.segment.Evaluate(at.t);
        length += Vector3::Distance(previous, p);
        previous = p;
    }
    return length;
}

Vector3 BezierSpline::MoveAlongSpline(float& normalizedT, float deltaMovement, int accuracy) const {
    std::vector<BezierPoint*> points = Points();
    int steps = std::max(1, accuracy);
    float share = deltaMovement / static_cast<float>(steps);
    int segments = std::max(SegmentsOf(points.size()), 1);
    for (int i = 0; i < steps; ++i) {
        Locator at = Locate(points, normalizedT);
        // Speed is distance per unit of normalised t, so dividing a distance by it gives a change
        // in t. At a constant speed of 10, moving 3 in 3 steps adds 0.1 each time.
        float speed = at.segment.Derivative(at.t).Magnitude() * static_cast<float>(segments);
        if (speed <= 1e-6f) break;  // a collapsed spline goes nowhere
        normalizedT += share / speed;
    }
    Locator at = Locate(points, normalizedT);
    return at.segment.Evaluate(at.t);
}

}  // namespace engine
