#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/widgets/ButtonState.h"

// A button whose look is one of several state objects, one shown at a time. Absent states are skipped.
class ButtonWithStatesAbstract : public engine::Component {
public:
    // Hides every state, then shows the initial one.
    void OnEnable() override;
    virtual void DisabledAllStates() = 0;

    // Hides the state shown so far and shows this one; an absent state changes nothing.
    void EnableState(ButtonState* state);
    void DisableState(ButtonState* state);
    void DisableActiveState();

    ButtonState* ActiveState() const { return _activeState.Get(); }
    ButtonState* InitialState() const { return _initialState.Get(); }
    void SetInitialState(ButtonState* state) { _initialState = state; }

protected:
    ButtonWithStatesAbstract() = default;
    ButtonWithStatesAbstract(const ButtonWithStatesAbstract&) = default;

private:
    engine::Ref<ButtonState> _initialState;
    engine::Ref<ButtonState> _activeState;
};
