#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A control that runs its click listeners when a press begins and ends over it while it is interactable
// (a press that turned into a drag of something else is no click).
class Button final : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& OnClick() { return _onClick; }
    const UIEvent<>& OnClick() const { return _onClick; }

    // Clicks the button from code, as a click would (nothing happens while it is not interactable).
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    UIEvent<> _onClick;
};

}  // namespace engine
