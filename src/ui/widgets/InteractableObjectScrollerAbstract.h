#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTrigger.h"

// A tappable object inside a scroll view whose tap trigger (the event trigger on the same object) must give
// way when a press turns into a sideways drag: the first drag that leaves the pressed x position switches
// the trigger off, and the subclass decides what happens to the drag. EnableTriggerEvent, bound by the
// owner, switches the trigger back on.
class InteractableObjectScrollerAbstract : public engine::Component,
                                           public engine::IPointerDownHandler,
                                           public engine::IDragHandler {
public:
    // Takes the event trigger of its own object.
    void Awake() override;
    // Remembers the pointer's world x. Throws without a main camera.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // Ignored while the trigger is off; throws without a trigger or a main camera.
    void OnDrag(engine::PointerEventData& eventData) override;
    // The trigger, and this component, take presses again.
    void EnableTriggerEvent();

    float MousePositionX() const { return _mousePositionX; }
    engine::EventTrigger* GetEventTrigger() const { return _eventTrigger.Get(); }

protected:
    InteractableObjectScrollerAbstract() = default;
    InteractableObjectScrollerAbstract(const InteractableObjectScrollerAbstract& other);

    // Hooks: the trigger was found; a press; a drag arrived (before any check); the trigger was just
    // switched off by this drag.
    virtual void TriggerFound() {}
    virtual void Pressed() {}
    virtual void DragArrived() {}
    virtual void TriggerSwitchedOff(engine::PointerEventData& /*eventData*/) {}

private:
    static float PointerWorldX(const engine::PointerEventData& eventData);

    engine::Ref<engine::EventTrigger> _eventTrigger;
    float _mousePositionX = 0.0f;
};
