#pragma once

namespace engine {

class RectTransform;

// The sizes an element asks of a layout, along an axis (0 horizontal, 1 vertical): its LayoutElement's
// values where set, otherwise what its layout group and graphics ask for (the largest of them).
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // At least the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Whether a layout group should place the element.
    static bool TakesPartInLayout(const RectTransform& rect);
};

}  // namespace engine
