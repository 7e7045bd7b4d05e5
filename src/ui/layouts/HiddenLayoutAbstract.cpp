/*
 * Opens a layout by activating it and playing the show side of the animators found on and below
 * it, and closes it by disabling the object. Hiding only starts the clips: the object stays
 * active, and keeps its tap block, until a closed event leads to Disable.
 */
#include "ui/layouts/HiddenLayoutAbstract.h"

#include "core/events/EventsHolderLayouts.h"
#include "engine/scene/GameObject.h"
#include "play/TouchSystemPlayableObject.h"

void HiddenLayoutAbstract::Initialize() {
    PreviousLayoutAbstract::Initialize();
    // Emptied first, so a repeated Initialize does not list a controller twice.
    _controllersAnimationShowHide.clear();
    for (ControllerAnimationShowHide* controller :
         GetGameObject().GetComponentsInChildren<ControllerAnimationShowHide>(true)) {
        _controllersAnimationShowHide.emplace_back(controller);
    }
    Disable();
}

void HiddenLayoutAbstract::OnEnable() {
    PreviousLayoutAbstract::OnEnable();
    // Keyed by the instance ID; OnDisable has to release with the same blocker and ID.
    TouchSystemPlayableObject::Block(TouchSystemPlayableObject::Blocker::Layout, GetInstanceID());
}

void HiddenLayoutAbstract::OnDisable() {
    PreviousLayoutAbstract::OnDisable();
    TouchSystemPlayableObject::Unblock(TouchSystemPlayableObject::Blocker::Layout, GetInstanceID());
}

void HiddenLayoutAbstract::SubscribeToEventsAfterEnable() {
    PreviousLayoutAbstract::SubscribeToEventsAfterEnable();
    EventsHolderLayouts::OnClosedLayout.Subscribe(this, &HiddenLayoutAbstract::Disable);
}

void HiddenLayoutAbstract::UnsubscribeFromEventsBeforeDisable() {
    PreviousLayoutAbstract::UnsubscribeFromEventsBeforeDisable();
    EventsHolderLayouts::OnClosedLayout.Unsubscribe(this, &HiddenLayoutAbstract::Disable);
}

void HiddenLayoutAbstract::OpenLayout() {
    // Activation comes first, so the controllers are on an active layout when their show parameter
    // is set.
    Enable();
    ShowLayout();
}

void HiddenLayoutAbstract::CloseLayout() {
    Disable();
}

void HiddenLayoutAbstract::ShowLayout() {
    for (const engine::Ref<ControllerAnimationShowHide>& controller : _controllersAnimationShowHide) {
        // A controller destroyed since Initialize resolves to null and is skipped.
        if (ControllerAnimationShowHide* alive = controller.Get()) alive->PlayAnimationShow();
    }
}

void HiddenLayoutAbstract::HideLayout() {
    for (const engine::Ref<ControllerAnimationShowHide>& controller : _controllersAnimationShowHide) {
        if (ControllerAnimationShowHide* alive = controller.Get()) alive->PlayAnimationHide();
    }
}
