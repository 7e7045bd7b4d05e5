/*
 * Resizes the object's own rectangle, width and then height, to the minimum or preferred size
 * LayoutUtility reports, and leaves unconstrained axes alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout() {
    RectTransform& rect = RectTransform::Of(GetGameObject());
    // Width first: a wrapped text's height follows from it.
    for (int axis = 0; axis < 2; ++axis) {
        FitMode fit = axis == 0 ? _horizontalFit : _verticalFit;
        if (fit == FitMode::Unconstrained) continue;
        float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                             : LayoutUtility::GetPreferredSize(rect, axis);
        auto which = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
        float current = axis == 0 ? rect.Size().x : rect.Size().y;
        // Canvases run this again before each draw or pointer, so a size that already matches is
        // not written a second time.
        if (current != size) rect.SetSizeWithCurrentAnchors(which, size);
    }
}

}  // namespace engine
