#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/path/BezierHandleMode.h"
#include "engine/path/CubicBezier.h"
#include "engine/path/VertexPath.h"

namespace engine {

// Whether a path lies in the xy plane (z kept at 0) or uses all three axes.
enum class PathSpace { XY, XYZ };

// A chain of cubic Bezier segments kept as one list of points: anchor, control, control, anchor, ... For an
// open path the list ends on the last anchor (3n − 2 points for n anchors); a closed path adds a last control
// pair that leads back to anchor 0 (3n points), so the control before anchor 0 is the last point.
class BezierPath {
public:
    // A straight open path through two anchors 4 units apart, centred on the origin.
    BezierPath();
    // An open or closed path through the anchors (at least two), controls a third of the way to each
    // neighbour.
    explicit BezierPath(const std::vector<Vector3>& anchors, bool closed = false,
                        PathSpace space = PathSpace::XY);

    int NumPoints() const { return static_cast<int>(_points.size()); }
    int NumAnchorPoints() const { return _closed ? NumPoints() / 3 : (NumPoints() + 2) / 3; }
    int NumSegments() const { return NumPoints() / 3; }

    bool IsClosed() const { return _closed; }
    void SetIsClosed(bool closed);
    PathSpace Space() const { return _space; }
    // Switching to XY flattens every point onto z = 0 (the re-initialisation for 2D use).
    void SetSpace(PathSpace space);
    BezierHandleMode ControlMode() const { return _controlMode; }
    // Applies the mode's constraint to every anchor, the control after each anchor leading.
    void SetControlMode(BezierHandleMode mode);

    Vector3 GetPoint(int index) const;
    // Writes one point as given, with no constraint on its neighbours.
    void SetPoint(int index, Vector3 position);
    // Moves a point as an editor would: an anchor carries its controls along; a control keeps the control
    // mode's constraint with the control on the other side of its anchor.
    void MovePoint(int index, Vector3 position);
    // Appends a segment ending at a new anchor; the new controls continue the path's last direction.
    void AddSegmentToEnd(Vector3 anchorPosition);
    // Removes an anchor and its controls. Refused (false) when it would leave fewer than two anchors
    // (three for a closed path) or the index is not an anchor's.
    bool DeleteSegment(int anchorIndex);

    CubicBezier GetSegment(int segment) const;
    std::vector<CubicBezier> Segments() const;
    const std::vector<Vector3>& Points() const { return _points; }

    // Changes on every edit, so owners know when a sampled path must be rebuilt.
    uint64_t Version() const { return _version; }
    VertexPath BuildVertexPath(float spacing = VertexPath::DefaultSpacing) const;

private:
    int LoopIndex(int index) const;
    bool IsValid(int index) const { return index >= 0 && index < NumPoints(); }
    Vector3 Flatten(Vector3 p) const { return _space == PathSpace::XY ? Vector3{p.x, p.y, 0.0f} : p; }
    void ConstrainAround(int anchorIndex, int movedControl);
    void Changed() { ++_version; }

    std::vector<Vector3> _points;
    bool _closed = false;
    PathSpace _space = PathSpace::XY;
    BezierHandleMode _controlMode = BezierHandleMode::Free;
    uint64_t _version = 0;
};

}  // namespace engine
