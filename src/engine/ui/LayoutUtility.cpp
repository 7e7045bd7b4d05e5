/*
 * Works out how much room an element asks for along one axis. An enabled LayoutElement answers
 * first; where it sets no value, the enabled LayoutGroup on the same object does, joined by the
 * graphics for the preferred size. Nothing is stored between calls, so a changed component shows
 * in the next query.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <optional>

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

float Of(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

using ElementSize = float (LayoutElement::*)() const;

// The LayoutElement's value for the axis when it sets one.
std::optional<float> Overridden(const RectTransform& rect, int axis, ElementSize width, ElementSize height) {
    const LayoutElement* element = ElementOf(rect);
    if (element == nullptr) return std::nullopt;
    float value = (element->*(axis == 0 ? width : height))();
    // A negative value means "not set", while zero is a real answer: a minimum width of 0 hides a
    // group minimum of 120.
    return value >= 0.0f ? std::optional<float>(value) : std::nullopt;
}

}  // namespace

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
    if (!rect.GetGameObject().ActiveInHierarchy()) return false;
    // A disabled LayoutElement comes back as null here, so its IgnoreLayout has no effect and the
    // element is placed.
    const LayoutElement* element = ElementOf(rect);
    return element == nullptr || !element->IgnoreLayout();
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    if (auto value = Overridden(rect, axis, &LayoutElement::MinWidth, &LayoutElement::MinHeight))
        return *value;
    const LayoutGroup* group = GroupOf(rect);
    return group != nullptr ? group->TotalMinSize(axis) : 0.0f;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float minimum = GetMinSize(rect, axis);
    // A set value replaces what the group and graphics want, even when smaller, but not the
    // minimum: 50 against a minimum of 80 gives 80.
    if (auto value = Overridden(rect, axis, &LayoutElement::PreferredWidth, &LayoutElement::PreferredHeight))
        return std::max(*value, minimum);
    float preferred = 0.0f;
    if (const LayoutGroup* group = GroupOf(rect)) preferred = group->TotalPreferredSize(axis);
    // The largest wish wins rather than the sum: a group asking 120 and a graphic asking 150 give
    // 150.
    for (const Graphic* graphic : rect.GetGameObject().GetComponents<Graphic>())
        if (graphic->IsActiveAndEnabled())
            preferred = std::max(preferred, Of(graphic->PreferredSize(), axis));
    return std::max(preferred, minimum);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (auto value = Overridden(rect, axis, &LayoutElement::FlexibleWidth, &LayoutElement::FlexibleHeight))
        return *value;
    const LayoutGroup* group = GroupOf(rect);
    return group != nullptr ? group->TotalFlexibleSize(axis) : 0.0f;
}

}  // namespace engine
