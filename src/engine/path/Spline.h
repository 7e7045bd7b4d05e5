#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// How a spline point's tangents shape its neighbouring segments. Linear ignores the tangents (straight
// segments at that point); Continuous and Broken both use them as stored (the mode tells editors whether to
// keep the two tangents mirrored). The values are those stored in level files.
enum class TangentMode { Linear = 0, Continuous = 1, Broken = 2 };

// The spline record: points with a position, a left and a right tangent (relative to the point) and a tangent
// mode, open-ended or closed. Segment i runs from point i to point i + 1 (a closed spline adds one back to
// point 0) as a cubic Bezier whose controls are position + right tangent and next position + left tangent.
class Spline {
public:
    struct Point {
        Vector3 position;
        Vector3 leftTangent;
        Vector3 rightTangent;
        TangentMode mode = TangentMode::Linear;
        bool operator==(const Point&) const = default;
    };

    int GetPointCount() const { return static_cast<int>(_points.size()); }
    // Inserts a point at index (0..count) with zero tangents and linear mode.
    void InsertPointAt(int index, Vector3 position);
    void RemovePointAt(int index);
    void Clear() { _points.clear(); }

    Vector3 GetPosition(int index) const { return At(index).position; }
    void SetPosition(int index, Vector3 position) { At(index).position = position; }
    Vector3 GetLeftTangent(int index) const { return At(index).leftTangent; }
    void SetLeftTangent(int index, Vector3 tangent) { At(index).leftTangent = tangent; }
    Vector3 GetRightTangent(int index) const { return At(index).rightTangent; }
    void SetRightTangent(int index, Vector3 tangent) { At(index).rightTangent = tangent; }
    TangentMode GetTangentMode(int index) const { return At(index).mode; }
    void SetTangentMode(int index, TangentMode mode) { At(index).mode = mode; }

    bool IsOpenEnded() const { return _openEnded; }
    void SetOpenEnded(bool openEnded) { _openEnded = openEnded; }

    // Segments between points: count − 1 when open, count when closed (0 below two points).
    int SegmentCount() const;
    // The point at t in [0, 1] along segment (clamped).
    Vector3 Evaluate(int segment, float t) const;
    // The point at t in [0, 1] over the whole spline, each segment taking an equal share.
    Vector3 EvaluateNormalized(float t) const;
    // samplesPerSegment points per segment (at least 1) plus the final point: a polyline of the shape.
    std::vector<Vector3> Sample(int samplesPerSegment) const;

    const std::vector<Point>& Points() const { return _points; }
    bool operator==(const Spline&) const = default;

private:
    Point& At(int index);
    const Point& At(int index) const;

    std::vector<Point> _points;
    bool _openEnded = true;
};

}  // namespace engine
