/*
 * Gives up the tap trigger once a drag moves the pointer's world x away from the one stored at the
 * press. The first such drag disables the trigger and calls the subclass hook; later drags return
 * early until EnableTriggerEvent. Awake must have found the trigger, or OnDrag throws.
 */
#include "ui/widgets/InteractableObjectScrollerAbstract.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/render/Camera.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"

// The pressed position belongs to a press in progress, so a copy starts without it.
InteractableObjectScrollerAbstract::InteractableObjectScrollerAbstract(
    const InteractableObjectScrollerAbstract& other)
    : Component(other), _eventTrigger(other._eventTrigger) {}

void InteractableObjectScrollerAbstract::Awake() {
    _eventTrigger = GetComponent<engine::EventTrigger>();
    if (_eventTrigger.Get() != nullptr) TriggerFound();
}

float InteractableObjectScrollerAbstract::PointerWorldX(const engine::PointerEventData& eventData) {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) throw std::logic_error("no main camera to place the pointer in the world");
    const engine::Vector2 screen = eventData.Position();
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).x;
}

void InteractableObjectScrollerAbstract::OnPointerDown(engine::PointerEventData& eventData) {
    Pressed();
    _mousePositionX = PointerWorldX(eventData);
}

void InteractableObjectScrollerAbstract::OnDrag(engine::PointerEventData& eventData) {
    DragArrived();
    engine::EventTrigger* trigger = _eventTrigger.Get();
    if (trigger == nullptr)
        throw std::logic_error("\"" + GetGameObject().Name() +
                               "\" has no event trigger to hand the drag over from");
    if (!trigger->Enabled()) return;
    std::ostringstream line;
    line << "MOVE DEFAULT !!! = " << _mousePositionX;
    engine::Debug::Log(line.str());
    // The comparison is exact: a drag that leaves world x unchanged keeps the trigger on, while
    // the smallest change gives it up.
    if (PointerWorldX(eventData) == _mousePositionX) return;
    engine::Debug::Log("ZASHLO !!!");
    // Disabled before the hook runs, so the check above lets one press hand its drag over just
    // once.
    trigger->SetEnabled(false);
    engine::Debug::Log("DISABLE");
    TriggerSwitchedOff(eventData);
}

void InteractableObjectScrollerAbstract::EnableTriggerEvent() {
    if (engine::EventTrigger* trigger = _eventTrigger.Get()) trigger->SetEnabled(true);
    // A subclass may have disabled this component on taking the drag, so it is enabled together
    // with the trigger.
    SetEnabled(true);
}
