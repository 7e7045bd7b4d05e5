#pragma once

#include "engine/scene/Ref.h"
#include "ui/widgets/ButtonToggleManagerAbstarct.h"
#include "ui/widgets/ButtonWithStatesAbstract.h"

// An on/off button with a pressed and an idle look for each value. A press shows the pressed look of the
// current value (with the button sound); the release flips the value, shows its idle look and reports it
// to the manager, which may force the value back. Every enabling starts off, in the initial look.
class ButtonWithToggleStates : public ButtonWithStatesAbstract {
public:
    // The base's steps (all looks hidden, the initial one shown), then the value off; then subscribes to the
    // manager (when set) and initialises it.
    void OnEnable() override;
    void OnDisable() override;
    void DisabledAllStates() override;

    // Bound to the button's press and release in the scene.
    void PointerDown();
    void PointerUp();
    // Forced by the manager.
    void ActivateStateIdleOn();
    void ActivateStateIdleOff();

    bool GetButtonIncludedState() const { return _includedState; }
    bool CheckIfManagerNotNull() const { return _manager.Get() != nullptr; }

    void SetStates(ButtonState* idleOff, ButtonState* clickOff, ButtonState* idleOn, ButtonState* clickOn) {
        _idleOff = idleOff;
        _clickOff = clickOff;
        _idleOn = idleOn;
        _clickOn = clickOn;
    }
    void SetManager(ButtonToggleManagerAbstarct* manager) { _manager = manager; }

private:
    engine::Ref<ButtonState> _idleOff;
    engine::Ref<ButtonState> _clickOff;
    engine::Ref<ButtonState> _idleOn;
    engine::Ref<ButtonState> _clickOn;
    engine::Ref<ButtonToggleManagerAbstarct> _manager;
    bool _includedState = false;
};
