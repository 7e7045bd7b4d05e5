/*
 * Runs the click listeners for a left click or a code press, provided the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button() != PointerButton::Left) return;
    Press();
}

}  // namespace engine
