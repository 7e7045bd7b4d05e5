/*
 * Edits a chain of cubic Bezier segments stored as one flat point list, in which every index
 * divisible by 3 is an anchor. The editing methods keep that layout by adding or removing points
 * in threes, or in a closing pair when the path is closed or opened. New positions pass through
 * Flatten, and a completed edit ends in Changed, which raises the version. Handle constraints are
 * applied only by MovePoint and SetControlMode, both through ConstrainAround. GetSegment and
 * BuildVertexPath read the list back as curves.
 */
#include "engine/path/BezierPath.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {

[[noreturn]] void ThrowBadPoint(int index, int count) {
    throw std::out_of_range("BezierPath: point " + std::to_string(index) + " out of range (" +
                            std::to_string(count) + " points)");
}

}  // namespace

BezierPath::BezierPath() : BezierPath({Vector3{-2.0f, 0.0f, 0.0f}, Vector3{2.0f, 0.0f, 0.0f}}) {}

// Each anchor after the first brings two controls along: anchors at x = 0 and 3 give 0, 1, 2, 3.
// The list is always built open, and SetIsClosed then adds the closing pair.
BezierPath::BezierPath(const std::vector<Vector3>& anchors, bool closed, PathSpace space) : _space(space) {
    if (anchors.size() < 2) throw std::invalid_argument("BezierPath: a path needs at least two anchors");
    size_t n = anchors.size();
    for (size_t i = 0; i < n; ++i) {
        Vector3 anchor = Flatten(anchors[i]);
        if (i > 0) {
            Vector3 previous = Flatten(anchors[i - 1]);
            _points.push_back(previous + (anchor - previous) / 3.0f);
            _points.push_back(anchor + (previous - anchor) / 3.0f);
        }
        _points.push_back(anchor);
    }
    if (closed) SetIsClosed(true);
}

// The % operator keeps the sign of its left side, so n is added before the second one: with 6
// points, -1 becomes 5 and 6 becomes 0.
int BezierPath::LoopIndex(int index) const {
    int n = NumPoints();
    return ((index % n) + n) % n;
}

void BezierPath::SetIsClosed(bool closed) {
    if (closed == _closed) return;
    _closed = closed;
    if (closed) {
        Vector3 last = _points[_points.size() - 1];
        Vector3 beforeLast = _points[_points.size() - 2];
        Vector3 first = _points[0];
        Vector3 afterFirst = _points[1];
        // The new controls mirror the existing ones at the two end anchors, which makes the seam
        // smooth. With points 0, 1, 2, 3 they are 4 and -1, in that order: the control after the
        // last anchor, then the one before anchor 0.
        _points.push_back(last * 2.0f - beforeLast);
        _points.push_back(first * 2.0f - afterFirst);
    } else {
        _points.resize(_points.size() - 2);
    }
    Changed();
}

void BezierPath::SetSpace(PathSpace space) {
    // Must be set first, as Flatten reads it. The z values lost by going to XY do not come back
    // with XYZ.
    _space = space;
    for (Vector3& p : _points) p = Flatten(p);
    Changed();
}

void BezierPath::SetControlMode(BezierHandleMode mode) {
    _controlMode = mode;
    for (int anchor = 0; anchor < NumPoints(); anchor += 3) ConstrainAround(anchor, anchor + 1);
    Changed();
}

Vector3 BezierPath::GetPoint(int index) const {
    if (!IsValid(index)) ThrowBadPoint(index, NumPoints());
    return _points[static_cast<size_t>(index)];
}

void BezierPath::SetPoint(int index, Vector3 position) {
    if (!IsValid(index)) ThrowBadPoint(index, NumPoints());
    _points[static_cast<size_t>(index)] = Flatten(position);
    Changed();
}

// Lets the control at movedControl lead and adjusts the one across the anchor. Around anchor 3,
// moving 4 adjusts 2; in a closed path of 6 points, moving 1 around anchor 0 gives -1, which wraps
// to 5. The end anchors of an open path have only one control, so nothing happens there.
void BezierPath::ConstrainAround(int anchorIndex, int movedControl) {
    int opposite = 2 * anchorIndex - movedControl;
    if (_closed) {
        movedControl = LoopIndex(movedControl);
        opposite = LoopIndex(opposite);
    }
    if (!IsValid(movedControl) || !IsValid(opposite)) return;
    Vector3 anchor = _points[static_cast<size_t>(anchorIndex)];
    Vector3 moved = _points[static_cast<size_t>(movedControl)] - anchor;
    Vector3 other = _points[static_cast<size_t>(opposite)] - anchor;
    _points[static_cast<size_t>(opposite)] = anchor + ConstrainOppositeHandle(_controlMode, moved, other);
}

void BezierPath::MovePoint(int index, Vector3 position) {
    if (!IsValid(index)) ThrowBadPoint(index, NumPoints());
    position = Flatten(position);
    if (index % 3 == 0) {
        // Taken before the anchor is overwritten. Shifting both controls by the same delta keeps
        // their offsets, so a constraint that held before still holds.
        Vector3 delta = position - _points[static_cast<size_t>(index)];
        _points[static_cast<size_t>(index)] = position;
        for (int neighbour : {index - 1, index + 1}) {
            int i = _closed ? LoopIndex(neighbour) : neighbour;
            if (IsValid(i)) _points[static_cast<size_t>(i)] += delta;
        }
    } else {
        _points[static_cast<size_t>(index)] = position;
        // Remainder 1 is the control after its anchor, remainder 2 the one before the next anchor.
        // In a closed path of 6 points, control 5 yields anchor 6, which wraps to 0; the control
        // is then passed on as -1 and wraps back to 5.
        int anchor = index % 3 == 1 ? index - 1 : index + 1;
        if (_closed) anchor = LoopIndex(anchor);
        if (IsValid(anchor)) ConstrainAround(anchor, anchor + (index % 3 == 1 ? 1 : -1));
    }
    Changed();
}

void BezierPath::AddSegmentToEnd(Vector3 anchorPosition) {
    anchorPosition = Flatten(anchorPosition);
    if (_closed) {
        // Insert before the closing control pair: [.., last anchor, after last, (new before, anchor, after),
        // before 0].
        size_t afterLast = _points.size() - 2;
        // The new controls are the midpoint between the old outgoing control and the anchor, and
        // its mirror image across the anchor. The old control before anchor 0 stays last.
        Vector3 before = (_points[afterLast] + anchorPosition) * 0.5f;
        Vector3 after = anchorPosition * 2.0f - before;
        _points.insert(_points.begin() + static_cast<long>(afterLast) + 1, {before, anchorPosition, after});
    } else {
        Vector3 last = _points.back();
        Vector3 beforeLast = _points[_points.size() - 2];
        // Mirrors the last control across the last anchor. With the path ending in 2, 3 and a new
        // anchor at 10, the points 4, 7 and 10 are appended.
        Vector3 afterLast = last * 2.0f - beforeLast;
        Vector3 before = (afterLast + anchorPosition) * 0.5f;
        _points.push_back(afterLast);
        _points.push_back(before);
        _points.push_back(anchorPosition);
    }
    Changed();
}

// Each case erases exactly three points, so the anchors stay at multiples of 3. A refused call
// changes neither the points nor the version.
bool BezierPath::DeleteSegment(int anchorIndex) {
    if (!IsValid(anchorIndex) || anchorIndex % 3 != 0) return false;
    if (NumAnchorPoints() <= (_closed ? 3 : 2)) return false;
    auto at = [this](int i) { return _points.begin() + i; };
    if (anchorIndex == 0) {
        // In a closed path the control before anchor 1 becomes the closing control before the new anchor 0.
        if (_closed) _points.back() = _points[2];
        // Removes anchor 0 and the two controls of the first segment, so the old anchor 1 moves to
        // index 0.
        _points.erase(at(0), at(3));
    } else if (!_closed && anchorIndex == NumPoints() - 1) {
        // The last open anchor has no control after it, so the whole final segment goes: of 7
        // points, 4 to 6 are erased.
        _points.erase(at(anchorIndex - 2), at(anchorIndex + 1));
    } else {
        // Takes the anchor with the control on either side. The outer controls of its two segments
        // remain and shape the single segment that replaces them.
        _points.erase(at(anchorIndex - 1), at(anchorIndex + 2));
    }
    Changed();
    return true;
}

CubicBezier BezierPath::GetSegment(int segment) const {
    if (segment < 0 || segment >= NumSegments()) {
        throw std::out_of_range("BezierPath: segment " + std::to_string(segment) + " of " +
                                std::to_string(NumSegments()));
    }
    int i = segment * 3;
    return {_points[static_cast<size_t>(i)], _points[static_cast<size_t>(i + 1)],
            _points[static_cast<size_t>(i + 2)], _points[static_cast<size_t>(LoopIndex(i + 3))]};
}

std::vector<CubicBezier> BezierPath::Segments() const {
    std::vector<CubicBezier> segments;
    segments.reserve(static_cast<size_t>(NumSegments()));
    for (int s = 0; s < NumSegments(); ++s) segments.push_back(GetSegment(s));
    return segments;
}

VertexPath BezierPath::BuildVertexPath(float spacing) const {
    return VertexPath(Segments(), _closed, spacing);
}

}  // namespace engine
