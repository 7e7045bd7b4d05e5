/*
 * Presses and releases by shifting the rectangle's upper offset by equal and opposite amounts:
 * with a height change of 20, a top offset of -5 goes to -25 and back to -5.
 */
#include "ui/widgets/ButtonMainMenu.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void ButtonMainMenu::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    MoveTopEdge(-_rangeHeightChange);
}

void ButtonMainMenu::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    MoveTopEdge(_rangeHeightChange);
}

void ButtonMainMenu::MoveTopEdge(float by) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr)
        throw std::logic_error("\"" + GetGameObject().Name() + "\" has no rectangle to press");
    rect->SetOffsetMax(rect->OffsetMax() + engine::Vector2{0.0f, by});
}
