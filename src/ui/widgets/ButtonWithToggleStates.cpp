/*
 * Holds an on/off value next to the look on show and keeps the two in step through the two idle
 * methods, which both the release and the manager's events use. Those methods do not report back
 * to the manager, so a forced value causes no further report.
 */
#include "ui/widgets/ButtonWithToggleStates.h"

#include "core/events/EventsHolderAudio.h"

void ButtonWithToggleStates::OnEnable() {
    ButtonWithStatesAbstract::OnEnable();
    _includedState = false;
    if (ButtonToggleManagerAbstarct* manager = _manager.Get()) {
        manager->OnActivateIcludedState.Subscribe(this, &ButtonWithToggleStates::ActivateStateIdleOn);
        manager->OnDeactivateIcludedState.Subscribe(this, &ButtonWithToggleStates::ActivateStateIdleOff);
        // Called after subscribing, so an event the manager raises while initialising already
        // reaches this button.
        manager->Initialize();
    }
}

void ButtonWithToggleStates::OnDisable() {
    // Dropping both subscriptions keeps a disabled button from being forced, and the next enabling
    // from subscribing twice.
    if (ButtonToggleManagerAbstarct* manager = _manager.Get()) {
        manager->OnActivateIcludedState.Unsubscribe(this, &ButtonWithToggleStates::ActivateStateIdleOn);
        manager->OnDeactivateIcludedState.Unsubscribe(this, &ButtonWithToggleStates::ActivateStateIdleOff);
    }
}

void ButtonWithToggleStates::DisabledAllStates() {
    for (ButtonState* state : {_idleOff.Get(), _clickOff.Get(), _idleOn.Get(), _clickOn.Get()})
        DisableState(state);
}

void ButtonWithToggleStates::PointerDown() {
    EnableState(_includedState ? _clickOn.Get() : _clickOff.Get());
    EventsHolderAudio::Button();
}

void ButtonWithToggleStates::PointerUp() {
    if (_includedState) {
        ActivateStateIdleOff();
    } else {
        ActivateStateIdleOn();
    }
    // Reported last, with the flipped value in place, so a manager that refuses it can force the
    // old one back from inside this call.
    if (ButtonToggleManagerAbstarct* manager = _manager.Get()) manager->UpdateState(_includedState);
}

void ButtonWithToggleStates::ActivateStateIdleOn() {
    EnableState(_idleOn.Get());
    _includedState = true;
}

void ButtonWithToggleStates::ActivateStateIdleOff() {
    EnableState(_idleOff.Get());
    _includedState = false;
}
