#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

const LayoutElement* ElementOf(const RectTransform& rect) {
    const LayoutElement* element = rect.GetGameObject().GetComponent<LayoutElement>();
    return element != nullptr && element->IsActiveAndEnabled() ? element : nullptr;
}

const LayoutGroup* GroupOf(const RectTransform& rect) {
    const LayoutGroup* group = rect.GetGameObject().GetComponent<LayoutGroup>();
    return group != nullptr && group->IsActiveAndEnabled() ? group : nullptr;
}

float Of(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
    if (!rect.GetGameObject().ActiveInHierarchy()) return false;
    const LayoutElement* element = ElementOf(rect);
    return element == nullptr || !element->IgnoreLayout();
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* element = ElementOf(rect)) {
        float value = axis == 0 ? element->MinWidth() : element->MinHeight();
        if (value >= 0.0f) return value;
    }
    const LayoutGroup* group = GroupOf(rect);
    return group != nullptr ? group->TotalMinSize(axis) : 0.0f;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float minimum = GetMinSize(rect, axis);
    if (const LayoutElement* element = ElementOf(rect)) {
        float value = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
        if (value >= 0.0f) return std::max(value, minimum);
    }
    float preferred = 0.0f;
    if (const LayoutGroup* group = GroupOf(rect)) preferred = group->TotalPreferredSize(axis);
    for (const Graphic* graphic : rect.GetGameObject().GetComponents<Graphic>())
        if (graphic->IsActiveAndEnabled()) preferred = std::max(preferred, Of(graphic->PreferredSize(), axis));
    return std::max(preferred, minimum);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* element = ElementOf(rect)) {
        float value = axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight();
        if (value >= 0.0f) return value;
    }
    const LayoutGroup* group = GroupOf(rect);
    return group != nullptr ? group->TotalFlexibleSize(axis) : 0.0f;
}

}  // namespace engine
