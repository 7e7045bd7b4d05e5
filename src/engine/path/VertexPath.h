#pragma once

#include <vector>

#include "engine/math/Matrix2D.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/path/CubicBezier.h"
#include "engine/path/EndOfPathInstruction.h"

namespace engine {

// A polyline sampled densely from Bezier segments, with the distance along it at every vertex, so that
// points, directions and rotations can be looked up by distance (arc length) or by fraction of the length.
// Vertices are kept in the path's local space; queries answer in world space through the local-to-world
// placement (set by the owner each time its object moves).
class VertexPath {
public:
    static constexpr float DefaultSpacing = 0.02f;

    VertexPath() = default;
    // Samples the segments in order so that neighbouring vertices lie at most about `spacing` apart.
    VertexPath(const std::vector<CubicBezier>& segments, bool closedLoop, float spacing = DefaultSpacing);

    float Length() const { return _length; }
    bool IsClosedLoop() const { return _closedLoop; }
    int NumPoints() const { return static_cast<int>(_points.size()); }
    Vector3 GetPoint(int index) const;
    float GetDistanceAtPoint(int index) const;

    Vector3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // Unit tangent in the direction of travel.
    Vector3 GetDirectionAtDistance(float distance,
                                   EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetDirectionAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // Rotation about z that turns the +x axis onto the direction of travel.
    Quaternion GetRotationAtDistance(float distance,
                                     EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Quaternion GetRotationAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    // Placement of the path's space in the world: a 2D affine map plus a z offset.
    void SetLocalToWorld(const Matrix2D& localToWorld, float zOffset);

private:
    struct Lookup {
        int index;    // vertex before the distance
        float blend;  // 0..1 towards the next vertex
    };
    float MapDistance(float distance, EndOfPathInstruction end) const;
    Lookup Find(float distance) const;
    // One of the per-vertex lists blended at a distance.
    Vector3 Sample(const std::vector<Vector3>& values, float distance, EndOfPathInstruction end) const;
    Vector3 ToWorldPoint(Vector3 local) const;
    Vector3 ToWorldDirection(Vector3 local) const;

    std::vector<Vector3> _points;
    std::vector<Vector3> _tangents;
    std::vector<float> _distances;
    float _length = 0.0f;
    bool _closedLoop = false;
    Matrix2D _localToWorld;
    float _zOffset = 0.0f;
};

}  // namespace engine
