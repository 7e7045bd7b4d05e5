/*
 * Turns Bezier segments into a polyline with a running distance per vertex and answers queries on
 * it. The constructor fills three parallel lists, so one index addresses a vertex's point, tangent
 * and distance. A query maps the distance into the path's range, finds the pair of vertices around
 * it, blends between them in local space and converts the result to world space last. The time
 * variants multiply by the length and then go the same way.
 */
#include "engine/path/VertexPath.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

constexpr int MinSamplesPerSegment = 8;
constexpr int MaxSamplesPerSegment = 20000;

}  // namespace

VertexPath::VertexPath(const std::vector<CubicBezier>& segments, bool closedLoop, float spacing)
    : _closedLoop(closedLoop) {
    // Without segments the lists stay empty and the length 0; a later query by distance or time
    // throws std::logic_error.
    if (segments.empty()) return;
    spacing = std::max(spacing, 1e-4f);
    // The first vertex is stored here so that the loop can start at i = 1; a segment's start is
    // taken to be the previous one's end and is not stored twice.
    _points.push_back(segments.front().p0);
    _tangents.push_back(segments.front().Derivative(0.0f).Normalized());
    _distances.push_back(0.0f);
    double total = 0.0;  // summed in double so long paths keep their vertex distances exact
    for (const CubicBezier& segment : segments) {
        float estimate = segment.ControlNetLength();
        // The control polygon is never shorter than the arc, so the count errs on the dense side.
        // At spacing 0.5 an estimate of 10 gives 20 samples, and one of 1 gives 2, raised to 8.
        int samples = std::clamp(static_cast<int>(std::ceil(estimate / spacing)), MinSamplesPerSegment,
                                 MaxSamplesPerSegment);
        for (int i = 1; i <= samples; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(samples);
            Vector3 point = segment.Evaluate(t);
            total += static_cast<double>(Vector3::Distance(point, _points.back()));
            Vector3 tangent = segment.Derivative(t).Normalized();
            // A cusp or a collapsed segment has no derivative; keep heading the way the chord goes.
            if (tangent == Vector3{}) tangent = (point - _points.back()).Normalized();
            // If the point has not moved either, the previous vertex's heading is repeated.
            if (tangent == Vector3{}) tangent = _tangents.back();
            _points.push_back(point);
            _tangents.push_back(tangent);
            _distances.push_back(static_cast<float>(total));
        }
    }
    // The first vertex had no earlier heading to fall back on, so a zero tangent there takes the
    // second one's.
    if (_tangents.front() == Vector3{} && _tangents.size() > 1) _tangents.front() = _tangents[1];
    _length = static_cast<float>(total);
}

Vector3 VertexPath::GetPoint(int index) const {
    if (index < 0 || index >= NumPoints()) {
        throw std::out_of_range("VertexPath: vertex " + std::to_string(index) + " of " +
                                std::to_string(NumPoints()));
    }
    return ToWorldPoint(_points[static_cast<size_t>(index)]);
}

float VertexPath::GetDistanceAtPoint(int index) const {
    if (index < 0 || index >= NumPoints()) {
        throw std::out_of_range("VertexPath: vertex " + std::to_string(index) + " of " +
                                std::to_string(NumPoints()));
    }
    return _distances[static_cast<size_t>(index)];
}

void VertexPath::SetLocalToWorld(const Matrix2D& localToWorld, float zOffset) {
    _localToWorld = localToWorld;
    _zOffset = zOffset;
}

float VertexPath::MapDistance(float distance, EndOfPathInstruction end) const {
    if (_length <= 0.0f) return 0.0f;
    switch (end) {
        case EndOfPathInstruction::Stop:
            return std::clamp(distance, 0.0f, _length);
        case EndOfPathInstruction::Loop: {
            // fmod keeps the sign of the distance, so a negative result is lifted by one length:
            // on a length of 10, 12 gives 2 and -3 gives 7.
            float wrapped = std::fmod(distance, _length);
            return wrapped < 0.0f ? wrapped + _length : wrapped;
        }
        case EndOfPathInstruction::Reverse: {
            // Distances repeat every two lengths, out and back: on a length of 10, 13 gives 7,
            // while -3 becomes 17 and then 3.
            float period = std::fmod(distance, 2.0f * _length);
            if (period < 0.0f) period += 2.0f * _length;
            return period <= _length ? period : 2.0f * _length - period;
        }
    }
    return distance;
}

VertexPath::Lookup VertexPath::Find(float distance) const {
    if (_points.size() < 2) return {0, 0.0f};
    // Finds the first vertex beyond the distance; the one before it starts the span. At the full
    // length the search returns the end, and the clamp brings it back to the last span, so index +
    // 1 stays valid.
    auto it = std::upper_bound(_distances.begin(), _distances.end(), distance);
    int next = static_cast<int>(it - _distances.begin());
    next = std::clamp(next, 1, NumPoints() - 1);
    int index = next - 1;
    float span = _distances[static_cast<size_t>(next)] - _distances[static_cast<size_t>(index)];
    // Coinciding vertices leave no span to divide by, so the blend stays 0.
    float blend = span > 0.0f ? (distance - _distances[static_cast<size_t>(index)]) / span : 0.0f;
    return {index, std::clamp(blend, 0.0f, 1.0f)};
}

Vector3 VertexPath::ToWorldPoint(Vector3 local) const {
    Vector2 p = _localToWorld.MultiplyPoint({local.x, local.y});
    return {p.x, p.y, local.z + _zOffset};
}

Vector3 VertexPath::ToWorldDirection(Vector3 local) const {
    Vector2 d = _localToWorld.MultiplyVector({local.x, local.y});
    // Normalised again because blending two unit tangents, or scale in the matrix, changes the
    // length.
    return Vector3{d.x, d.y, local.z}.Normalized();
}

Vector3 VertexPath::Sample(const std::vector<Vector3>& values, float distance,
                           EndOfPathInstruction end) const {
    if (values.empty()) throw std::logic_error("VertexPath: querying an empty path");
    if (values.size() < 2) return values.front();
    Lookup at = Find(MapDistance(distance, end));
    return Vector3::LerpUnclamped(values[static_cast<size_t>(at.index)],
                                  values[static_cast<size_t>(at.index + 1)], at.blend);
}

Vector3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    return ToWorldPoint(Sample(_points, distance, end));
}

Vector3 VertexPath::GetPointAtTime(float t, EndOfPathInstruction end) const {
    // Under Loop a t of 1 wraps to distance 0, the start; Stop and Reverse give the end.
    return GetPointAtDistance(t * _length, end);
}

Vector3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    return ToWorldDirection(Sample(_tangents, distance, end));
}

Vector3 VertexPath::GetDirectionAtTime(float t, EndOfPathInstruction end) const {
    return GetDirectionAtDistance(t * _length, end);
}

Quaternion VertexPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    Vector3 direction = GetDirectionAtDistance(distance, end);
    return Quaternion::AngleZ(std::atan2(direction.y, direction.x) * Mathf::Rad2Deg);
}

Quaternion VertexPath::GetRotationAtTime(float t, EndOfPathInstruction end) const {
    return GetRotationAtDistance(t * _length, end);
}

}  // namespace engine
