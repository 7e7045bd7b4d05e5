/*
 * Logs a fixed line at three of the base class's hooks and leaves the fourth, for the switched-off
 * trigger, empty.
 */
#include "ui/widgets/InteractableObjectScrollerEventsHolder.h"

#include "engine/runtime/Debug.h"

void InteractableObjectScrollerEventsHolder::TriggerFound() {
    engine::Debug::Log("DEFINE - EVENT TRIGGER");
}

void InteractableObjectScrollerEventsHolder::Pressed() {
    engine::Debug::Log("POINTER DOWN !!!");
}

void InteractableObjectScrollerEventsHolder::DragArrived() {
    engine::Debug::Log("Srabativaet");
}
