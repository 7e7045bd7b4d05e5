#pragma once

#include <vector>

#include "engine/math/Vector3.h"

// A spline as a level describes it (the camera's start route): points with a position, a left and a right
// tangent (relative to the point) and a tangent mode, open-ended or closed. It has the operations of the
// platform's spline record, so the camera can copy it point by point.
class LevelSpline {
public:
    // The values level files store.
    enum class TangentMode { Linear = 0, Continuous = 1, Broken = 2 };

    struct Point {
        engine::Vector3 position;
        engine::Vector3 leftTangent;
        engine::Vector3 rightTangent;
        TangentMode mode = TangentMode::Linear;
        bool operator==(const Point&) const = default;
    };

    int GetPointCount() const { return static_cast<int>(_points.size()); }
    // Inserts a point at index (0..count) with zero tangents and linear mode.
    void InsertPointAt(int index, engine::Vector3 position);

    engine::Vector3 GetPosition(int index) const { return At(index).position; }
    engine::Vector3 GetLeftTangent(int index) const { return At(index).leftTangent; }
    void SetLeftTangent(int index, engine::Vector3 tangent) { At(index).leftTangent = tangent; }
    engine::Vector3 GetRightTangent(int index) const { return At(index).rightTangent; }
    void SetRightTangent(int index, engine::Vector3 tangent) { At(index).rightTangent = tangent; }
    TangentMode GetTangentMode(int index) const { return At(index).mode; }
    void SetTangentMode(int index, TangentMode mode) { At(index).mode = mode; }

    bool IsOpenEnded() const { return _openEnded; }
    void SetOpenEnded(bool openEnded) { _openEnded = openEnded; }

    const std::vector<Point>& Points() const { return _points; }
    bool operator==(const LevelSpline&) const = default;

private:
    // Throws std::out_of_range outside 0..count-1.
    Point& At(int index);
    const Point& At(int index) const;

    std::vector<Point> _points;
    bool _openEnded = true;
};
