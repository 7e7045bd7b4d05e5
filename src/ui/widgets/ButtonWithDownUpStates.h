#pragma once

#include "engine/scene/Ref.h"
#include "ui/widgets/ButtonWithStatesAbstract.h"

// A button that looks pressed while held: its press and release (bound in the scene) show the click and
// the idle state.
class ButtonWithDownUpStates : public ButtonWithStatesAbstract {
public:
    void DisabledAllStates() override;
    void ActivateStateClick();
    void ActivateStateIdle();

    void SetStates(ButtonState* idle, ButtonState* click) {
        _idle = idle;
        _click = click;
    }

private:
    engine::Ref<ButtonState> _idle;
    engine::Ref<ButtonState> _click;
};
