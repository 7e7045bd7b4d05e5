/*
 * Resolves an element's rectangle from its anchors, pivot and size delta, and writes the pivot's
 * place into the Transform's x and y. Sizes are computed up the parent chain on each request and
 * not stored, so a parent's change reaches descendants' sizes by itself, but their positions must
 * be pushed down. Setters therefore take in any outside move first, then change fields, apply the
 * position and, where the rectangle or anchors changed, refresh the children.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

float& AxisOf(Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRectTransform() const {
    Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::Size() const {
    const RectTransform* parent = ParentRectTransform();
    Vector2 parentSize = parent ? parent->Size() : Vector2{};
    // Anchors from 0.25 to 0.75 in a parent 400 wide, with a delta of 20, give 200 + 20 = 220.
    // Where the anchors coincide the span is zero and the delta is the whole size.
    return Scale(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::GetRect() const {
    Vector2 size = Size();
    // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The pivot picks a point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4, which in a
    // parent running from -100 to 100 lies at -20.
    Vector2 anchor{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
                   _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    return parentRect.Min() + Scale(parentRect.Size(), anchor);
}

void RectTransform::AdoptExternalPosition() const {
    Vector2 local = GetTransform().LocalPosition().XY();
    // A position equal to the last one written means nobody else moved the element, so the
    // anchored position stands even if the parent's rectangle has changed. Before the first write,
    // the Transform's position is taken as the starting point.
    if (!_applied || local != _appliedLocal) _anchoredPosition = local - AnchorReference(ParentRect());
}

void RectTransform::ApplyPosition() const {
    Transform& transform = GetTransform();
    Vector3 local = transform.LocalPosition();
    Vector2 wanted = AnchorReference(ParentRect()) + _anchoredPosition;
    if (local.XY() != wanted) transform.SetLocalPosition({wanted.x, wanted.y, local.z});
    // Recorded even when the write was skipped, since the next adoption compares against it.
    _appliedLocal = wanted;
    _applied = true;
}

void RectTransform::Sync() const {
    // Adopting must come first: applying would overwrite an outside move before it was noticed.
    AdoptExternalPosition();
    ApplyPosition();
}

void RectTransform::RefreshChildren() const {
    const Transform& transform = GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        // A child without a RectTransform ends the descent, so elements below it are not refreshed
        // from here.
        if (auto* child = transform.GetChild(i).GetGameObject().GetComponent<RectTransform>())
            child->RefreshHierarchy();
    }
}

void RectTransform::RefreshHierarchy() const {
    Sync();
    RefreshChildren();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, _anchorMax);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    // An outside move has to be converted with the old anchors; measured against the new ones it
    // would yield a different offset.
    Sync();
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    ApplyPosition();
    RefreshChildren();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Sync();
    _pivot = pivot;
    ApplyPosition();
    RefreshChildren();
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Sync();
    _anchoredPosition = position;
    ApplyPosition();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    Sync();
    return {_anchoredPosition.x, _anchoredPosition.y, GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    Transform& transform = GetTransform();
    Vector3 local = transform.LocalPosition();
    if (local.z != position.z) {
        Sync();
        // The x and y written here are those read before the sync; they do not last, because
        // SetAnchoredPosition below sets both.
        transform.SetLocalPosition({local.x, local.y, position.z});
    }
    SetAnchoredPosition(position.XY());
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Sync();
    _sizeDelta = size;
    ApplyPosition();
    RefreshChildren();
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // OffsetMin also syncs, so the fields are current before they change.
    Vector2 change = offset - OffsetMin();
    _sizeDelta -= change;
    // Keeps the upper-right corner still: raising the offset by 10 with pivot 0.25 shrinks the
    // size by 10 and moves the pivot by 7.5.
    _anchoredPosition += Scale(change, Vector2::One() - _pivot);
    ApplyPosition();
    RefreshChildren();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - OffsetMax();
    _sizeDelta += change;
    // The mirror case: growing by 10 with pivot 0.25 moves the pivot by 2.5, which leaves the
    // lower-left corner in place.
    _anchoredPosition += Scale(change, _pivot);
    ApplyPosition();
    RefreshChildren();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin()}, Vector3{r.XMin(), r.YMax()}, Vector3{r.XMax(), r.YMax()},
            Vector3{r.XMax(), r.YMin()}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Sync();
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = GetTransform().TransformPoint(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRectTransform();
    Vector2 parentSize = parent ? parent->Size() : Vector2{};
    Vector2 sizeDelta = _sizeDelta;
    Vector2 span = _anchorMax - _anchorMin;
    // In a parent 400 wide with anchors spanning half of it, a size of 150 needs a delta of 150 -
    // 200 = -50.
    AxisOf(sizeDelta, axis) = size - AxisOf(parentSize, axis) * AxisOf(span, axis);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    // Only one axis is overwritten below, so an outside move along the other must be adopted first
    // to survive.
    Sync();
    float anchor = fromEnd ? 1.0f : 0.0f;
    AxisOf(_anchorMin, axis) = anchor;
    AxisOf(_anchorMax, axis) = anchor;
    AxisOf(_sizeDelta, axis) = size;
    Vector2 pivot = _pivot;
    // The offset runs from the edge to the pivot. From the right, inset 10, size 100 and pivot
    // 0.25 give -10 - 75 = -85, which puts the right side at -10.
    AxisOf(_anchoredPosition, axis) =
        fromEnd ? -inset - size * (1.0f - AxisOf(pivot, axis)) : inset + size * AxisOf(pivot, axis);
    ApplyPosition();
    RefreshChildren();
}

void RectTransform::Stretch() {
    Sync();
    _anchorMin = Vector2::Zero();
    _anchorMax = Vector2::One();
    _sizeDelta = Vector2::Zero();
    _anchoredPosition = Vector2::Zero();
    ApplyPosition();
    RefreshChildren();
}

}  // namespace engine
