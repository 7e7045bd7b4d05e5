#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/InteractableObjectScrollerAbstract.h"

// Hands a sideways drag over to the scroll view the object sits in: the scroll view takes the press's drag
// from where the pointer is now, to its end, and this component steps aside until EnableTriggerEvent.
class InteractableObjectScroller : public InteractableObjectScrollerAbstract {
public:
    InteractableObjectScroller() = default;
    InteractableObjectScroller(const InteractableObjectScroller&) = default;

    void SetScrollRect(engine::ScrollRect* scrollRect) { _scrollRect = scrollRect; }

protected:
    // Throws without a scroll view.
    void TriggerSwitchedOff(engine::PointerEventData& eventData) override;

private:
    engine::Ref<engine::ScrollRect> _scrollRect;
};
