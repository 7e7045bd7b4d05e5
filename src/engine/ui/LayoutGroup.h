#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

class RectTransform;

// Where children sit in the space left to them.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// Places its active children in a row (horizontal) or a column (vertical, from the top), `Spacing` apart,
// inside its padding. With ChildControlWidth/Height it sets their sizes (from minimum to preferred as space
// allows, plus their share of the space left over when they are flexible; ChildForceExpand makes every child
// flexible); otherwise it keeps their sizes and only places them, aligned by ChildAlignment. Children with a
// LayoutElement that ignores layout are left where they are. It also tells fitters and parent groups how much
// room its children need.
class LayoutGroup : public Component, public ILayoutController {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool control) { _childControlWidth = control; }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool control) { _childControlHeight = control; }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand) { _childForceExpandWidth = expand; }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand) { _childForceExpandHeight = expand; }
    bool IsVertical() const { return _vertical; }

    // What the children need along an axis (0 horizontal, 1 vertical), padding included.
    float TotalMinSize(int axis) const { return CalcAlongAxis(axis).min; }
    float TotalPreferredSize(int axis) const { return CalcAlongAxis(axis).preferred; }
    float TotalFlexibleSize(int axis) const { return CalcAlongAxis(axis).flexible; }

    bool ControlsChildren() const override { return true; }
    // Widths first, as the heights of wrapped texts depend on them.
    void SetLayout() override;

protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}
    LayoutGroup(const LayoutGroup& other) = default;

private:
    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    std::vector<RectTransform*> Children() const;
    Sizes ChildSizes(const RectTransform& child, int axis) const;
    Sizes CalcAlongAxis(int axis) const;
    void SetChildrenAlongAxis(int axis);
    float AlignmentOnAxis(int axis) const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    bool ControlsSize(int axis) const { return axis == 0 ? _childControlWidth : _childControlHeight; }
    bool ForcesExpand(int axis) const { return axis == 0 ? _childForceExpandWidth : _childForceExpandHeight; }
    float PaddingOn(int axis) const { return axis == 0 ? _padding.Horizontal() : _padding.Vertical(); }

    bool _vertical;
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    float _spacing = 0.0f;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
};

}  // namespace engine
