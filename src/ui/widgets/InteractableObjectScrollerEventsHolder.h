#pragma once

#include "ui/widgets/InteractableObjectScrollerAbstract.h"

// Switches the tap trigger off on a sideways drag, like InteractableObjectScroller, but leaves the drag
// where it is; it logs each step.
class InteractableObjectScrollerEventsHolder : public InteractableObjectScrollerAbstract {
public:
    InteractableObjectScrollerEventsHolder() = default;
    InteractableObjectScrollerEventsHolder(const InteractableObjectScrollerEventsHolder&) = default;

protected:
    void TriggerFound() override;
    void Pressed() override;
    void DragArrived() override;
};
