#pragma once

#include "ui/elements/Element.h"

// A piece of information shown on a screen element, opened and closed as an element.
class InformationState : public Element {
public:
    InformationState() = default;
    InformationState(const InformationState&) = default;
};
