#pragma once

#include "ui/elements/Element.h"

// One look of a state button (idle, pressed, on, off, ...): an object shown while the button is in that
// state.
class ButtonState : public Element {
public:
    ButtonState() = default;
    ButtonState(const ButtonState&) = default;
};
