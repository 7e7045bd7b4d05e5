/*
 * Edits a list of points and evaluates the cubic curve between neighbours. EvaluateNormalized and
 * Sample both go through Evaluate, which builds the segment's Bezier from its two points on each
 * call, so edits show at once and nothing has to be rebuilt. An index out of range throws
 * std::out_of_range.
 */
#include "engine/path/Spline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/path/CubicBezier.h"

namespace engine {

namespace {

[[noreturn]] void ThrowBadIndex(const char* what, int index, int count) {
    throw std::out_of_range(std::string("Spline: ") + what + " index " + std::to_string(index) +
                            " out of range (point count " + std::to_string(count) + ")");
}

}  // namespace

Spline::Point& Spline::At(int index) {
    if (index < 0 || index >= GetPointCount()) ThrowBadIndex("point", index, GetPointCount());
    return _points[static_cast<size_t>(index)];
}

const Spline::Point& Spline::At(int index) const {
    if (index < 0 || index >= GetPointCount()) ThrowBadIndex("point", index, GetPointCount());
    return _points[static_cast<size_t>(index)];
}

void Spline::InsertPointAt(int index, Vector3 position) {
    // An index equal to the count is allowed and appends.
    if (index < 0 || index > GetPointCount()) ThrowBadIndex("insert", index, GetPointCount());
    Point point;
    point.position = position;
    _points.insert(_points.begin() + index, point);
}

void Spline::RemovePointAt(int index) {
    // Called only for its range check, since erasing outside the vector is undefined.
    At(index);
    _points.erase(_points.begin() + index);
}

int Spline::SegmentCount() const {
    int count = GetPointCount();
    if (count < 2) return 0;
    return _openEnded ? count - 1 : count;
}

Vector3 Spline::Evaluate(int segment, float t) const {
    int segments = SegmentCount();
    if (segments == 0) {
        if (_points.empty()) throw std::out_of_range("Spline: evaluating a spline without points");
        return _points.front().position;
    }
    if (segment < 0 || segment >= segments) ThrowBadIndex("segment", segment, GetPointCount());
    const Point& a = _points[static_cast<size_t>(segment)];
    // The modulo leads the closing segment back to the start: with 4 points, segment 3 ends at
    // point (3 + 1) % 4 = 0.
    const Point& b = _points[static_cast<size_t>((segment + 1) % GetPointCount())];
    // A linear end puts its control on the anchor itself, so the stored tangent stays but has no
    // effect.
    Vector3 out = a.mode == TangentMode::Linear ? a.position : a.position + a.rightTangent;
    Vector3 in = b.mode == TangentMode::Linear ? b.position : b.position + b.leftTangent;
    return CubicBezier{a.position, out, in, b.position}.Evaluate(std::clamp(t, 0.0f, 1.0f));
}

Vector3 Spline::EvaluateNormalized(float t) const {
    int segments = SegmentCount();
    if (segments == 0) return Evaluate(0, 0.0f);
    float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    // At t = 1 the floor gives one past the last segment: with 3 segments, 3.0 is brought back to
    // segment 2 at local t 1, while t = 0.5 gives segment 1 at 0.5.
    int segment = std::min(static_cast<int>(std::floor(scaled)), segments - 1);
    return Evaluate(segment, scaled - static_cast<float>(segment));
}

std::vector<Vector3> Spline::Sample(int samplesPerSegment) const {
    std::vector<Vector3> samples;
    int segments = SegmentCount();
    if (segments == 0) {
        if (!_points.empty()) samples.push_back(_points.front().position);
        return samples;
    }
    int perSegment = std::max(1, samplesPerSegment);
    samples.reserve(static_cast<size_t>(segments * perSegment + 1));
    for (int s = 0; s < segments; ++s) {
        // Stops short of t = 1, as that point is the next segment's start and would appear twice.
        for (int i = 0; i < perSegment; ++i) {
            samples.push_back(Evaluate(s, static_cast<float>(i) / static_cast<float>(perSegment)));
        }
    }
    samples.push_back(Evaluate(segments - 1, 1.0f));
    return samples;
}

}  // namespace engine
