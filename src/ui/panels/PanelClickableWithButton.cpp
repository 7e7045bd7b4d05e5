/*
 * Relays presses and releases by calling the button's own handlers with the same event data. The
 * button is looked up anew for each event, so SetButton takes effect from the next one.
 */
#include "ui/panels/PanelClickableWithButton.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"

void PanelClickableWithButton::OnPointerDown(engine::PointerEventData& eventData) {
    RequireButton().OnPointerDown(eventData);
}

void PanelClickableWithButton::OnPointerUp(engine::PointerEventData& eventData) {
    RequireButton().OnPointerUp(eventData);
}

engine::Selectable& PanelClickableWithButton::RequireButton() const {
    engine::Selectable* button = _button.Get();
    // The object's name in the message shows which panel lacks its button.
    if (button == nullptr)
        throw std::logic_error("\"" + GetGameObject().Name() + "\" has no button to pass taps to");
    return *button;
}
