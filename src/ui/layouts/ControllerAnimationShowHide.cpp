/*
 * Turns show and hide requests into one boolean animator parameter, and turns the events at the
 * ends of the clips into layout bus events. The clip events find their methods by the names
 * registered here during static initialisation.
 */
#include "ui/layouts/ControllerAnimationShowHide.h"

#include "core/events/EventsHolderLayouts.h"
#include "engine/anim/ClipMethods.h"
#include "ui/elements/ShowParameter.h"

namespace {

// Two names lead to OpenedPanel, so a show clip may carry either. The && chain stops at the first
// registration that returns false.
[[maybe_unused]] const bool clipMethods =
    engine::ClipMethods::Register(&ControllerAnimationShowHide::OpenedPanel, "OpenedPanel") &&
    engine::ClipMethods::Register(&ControllerAnimationShowHide::OpenedPanel, "OpenedLayout") &&
    engine::ClipMethods::Register(&ControllerAnimationShowHide::ClosedLayout, "ClosedLayout");

}  // namespace

void ControllerAnimationShowHide::OnEnable() {
    SubscribeToEventsAfterEnable();
}

void ControllerAnimationShowHide::OnDisable() {
    UnsubscribeFromEventsBeforeDisable();
}

void ControllerAnimationShowHide::ClosedLayout() {
    EventsHolderLayouts::ClosedLayout();
}

void ControllerAnimationShowHide::PlayAnimationShow() {
    ShowParameter::Set(_animator, GetGameObject(), true);
}

void ControllerAnimationShowHide::PlayAnimationHide() {
    ShowParameter::Set(_animator, GetGameObject(), false);
}

void ControllerAnimationShowHide::OpenedPanel() {
    EventsHolderLayouts::OpenedLayout();
}
