/*
 * Arranges child rectangles in a row or a column, one axis at a time. ChildSizes gives each
 * child's minimum, preferred and flexible size, CalcAlongAxis combines them into the group's own,
 * and SetChildrenAlongAxis shares out the actual size and places the children. Axis 0 is
 * horizontal and axis 1 vertical, with positions measured from the left and top edges.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float Of(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    const Transform& transform = GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        auto* rect = transform.GetChild(i).GetGameObject().GetComponent<RectTransform>();
        if (rect != nullptr && LayoutUtility::TakesPartInLayout(*rect)) children.push_back(rect);
    }
    return children;
}

LayoutGroup::Sizes LayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    Sizes sizes;
    if (ControlsSize(axis)) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size is not controlled counts with its current size as both minimum and
        // preferred, so the calculation never plans to shrink it.
        sizes.min = sizes.preferred = Of(child.Size(), axis);
    }
    if (ForcesExpand(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutGroup::Sizes LayoutGroup::CalcAlongAxis(int axis) const {
    const float padding = PaddingOn(axis);
    // True when the axis runs across the stacking direction: axis 0 of a vertical group, axis 1 of
    // a horizontal one. Across, the largest child decides; along, the sizes add up.
    const bool across = _vertical != (axis == 1);
    Sizes total{padding, padding, 0.0f};
    std::vector<RectTransform*> children = Children();
    for (const RectTransform* child : children) {
        Sizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + _spacing;
            total.preferred += s.preferred + _spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop added a spacing after every child, one too many. Three children of 20 with spacing
    // 5 and padding 10 make 85, then 80.
    if (!across && !children.empty()) {
        total.min -= _spacing;
        total.preferred -= _spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The alignment values run row by row, three to a row: 5 is column 2, row 1, giving 1.0
    // horizontally and 0.5 vertically.
    int index = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + PaddingOn(axis);
    float available = Of(RectTransform::Of(GetGameObject()).Size(), axis);
    // With 200 available, 100 required, PaddingOn 20 and a left padding of 10, the surplus is 80,
    // so centred content starts at 50. A negative surplus shifts the content the other way.
    float surplus = available - required;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = Of(RectTransform::Of(GetGameObject()).Size(), axis);
    const bool control = ControlsSize(axis);
    const float alignment = AlignmentOnAxis(axis);
    const bool across = _vertical != (axis == 1);
    const RectTransform::Edge edge = axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top;
    auto place = [&](RectTransform& child, float position, float space) {
        if (control) {
            child.SetInsetAndSizeFromParentEdge(edge, position, space);
        } else {
            // An uncontrolled child keeps its size and is aligned inside its slot: 60 in a slot of
            // 100, centred, moves in by 20.
            float own = Of(child.Size(), axis);
            child.SetInsetAndSizeFromParentEdge(edge, position + (space - own) * alignment, own);
        }
    };
    std::vector<RectTransform*> children = Children();
    if (across) {
        float inner = size - PaddingOn(axis);
        for (RectTransform* child : children) {
            Sizes s = ChildSizes(*child, axis);
            // A flexible child fills the inner size, others stop at their preferred size. In a
            // size of 200 with padding 20, a preferred 120 gives 180 or 120. Both upper bounds are
            // raised to the minimum because std::clamp needs ordered bounds.
            float space = std::clamp(
                inner, s.min, s.flexible > 0.0f ? std::max(size, s.min) : std::max(s.preferred, s.min));
            place(*child, StartOffset(axis, space), space);
        }
        return;
    }
    Sizes total = CalcAlongAxis(axis);
    float position = axis == 0 ? _padding.left : _padding.top;
    float flexibleMultiplier = 0.0f;
    // Space beyond the preferred total goes to flexible children by share: 60 over shares of 1 and
    // 2 gives 20 and 40. With no shares, the whole block is aligned instead.
    float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible == 0.0f)
            position = StartOffset(axis, total.preferred - PaddingOn(axis));
        else
            flexibleMultiplier = surplus / total.flexible;
    }
    // Between the two totals every child grows by the same fraction: minimum 100, preferred 200
    // and size 150 give 0.5. Equal totals would divide by zero, so the fraction stays 0.
    float minToPreferred = 0.0f;
    if (total.min != total.preferred)
        minToPreferred = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
        Sizes s = ChildSizes(*child, axis);
        float childSize = Mathf::Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexibleMultiplier;
        place(*child, position, childSize);
        position += childSize + _spacing;
    }
}

void LayoutGroup::SetLayout() {
    // Widths are set first, so a child whose height depends on its width is measured at its new
    // width.
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

}  // namespace engine
