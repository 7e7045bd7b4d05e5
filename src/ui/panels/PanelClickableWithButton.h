#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

// Passes the presses and releases it receives on to a button, so a tap on the panel presses and releases
// that button.
class PanelClickableWithButton : public engine::Component,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler {
public:
    PanelClickableWithButton() = default;
    explicit PanelClickableWithButton(engine::Selectable* button) : _button(button) {}

    // Throw when the button is missing.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    engine::Selectable* Button() const { return _button.Get(); }
    void SetButton(engine::Selectable* button) { _button = button; }

private:
    engine::Selectable& RequireButton() const;

    engine::Ref<engine::Selectable> _button;
};
