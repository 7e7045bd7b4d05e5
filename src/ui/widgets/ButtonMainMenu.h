#pragma once

#include "engine/ui/EventHandlers.h"
#include "ui/elements/Element.h"

// A bottom-bar button of the main menu that looks pressed by lowering its top edge while held.
class ButtonMainMenu : public Element, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    ButtonMainMenu() = default;
    ButtonMainMenu(const ButtonMainMenu&) = default;

    // Lower and raise the rectangle's top edge by the height change. Throw without a rectangle.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    float RangeHeightChange() const { return _rangeHeightChange; }
    void SetRangeHeightChange(float range) { _rangeHeightChange = range; }

private:
    void MoveTopEdge(float by);

    float _rangeHeightChange = 20.0f;
};
