#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// The rectangle of a screen element, laid out against its parent's rectangle. Anchors are fractions of the
// parent's size (0 at the left or bottom edge, 1 at the right or top edge); the pivot is a fraction of the
// element's own size; the anchored position is the pivot's offset from the anchor reference point (the
// anchors' point at the pivot's fractions); the size delta is what the element adds to the size the anchors
// span. An element whose parent has no RectTransform lays out against a zero-sized rectangle at the origin.
//
// The element drives the x and y of its Transform's local position, and every change takes effect at once,
// for the element and its descendants. A local position set on the Transform from outside (a tween, a
// re-parenting that keeps the world position) is adopted: the anchored position follows it.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);
    // The lower-left corner's offset from the lower-left anchor, and the upper-right corner's from the
    // upper-right anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The resolved rectangle in the element's own space (its pivot at the origin).
    Rect GetRect() const;
    Vector2 Size() const;
    // Corners in the element's space and in the world: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets the size along an axis, keeping the anchors (the size delta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent, `inset` units inside it, `size` units long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors from (0, 0) to (1, 1) with no offsets: the element covers its parent.
    void Stretch();

    // The parent's RectTransform, or null at the top of a screen hierarchy.
    RectTransform* ParentRectTransform() const;
    // The parent's rectangle in the parent's space (zero-sized when there is no parent RectTransform).
    Rect ParentRect() const;

    // Brings the Transform's local position in line with the layout, for this element and its descendants.
    // Setters do this themselves; canvases call it before they draw or take a pointer, so elements that
    // were re-parented since are placed too.
    void RefreshHierarchy() const;

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

private:
    // Takes over a local position set from outside, then writes the one the layout asks for.
    void Sync() const;
    void AdoptExternalPosition() const;
    void ApplyPosition() const;
    // After a change of size, pivot or anchors: the children's reference points moved.
    void RefreshChildren() const;
    Vector2 AnchorReference(const Rect& parentRect) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    mutable Vector2 _anchoredPosition;
    // What this element last wrote into the Transform, so a change from outside shows. A new parent alone
    // keeps the anchored position (as instantiating under a parent expects); a new local position wins.
    mutable Vector2 _appliedLocal;
    mutable bool _applied = false;
};

}  // namespace engine
