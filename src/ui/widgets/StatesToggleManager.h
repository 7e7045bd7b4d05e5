#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Shows one of two objects for an on/off value (the in-game menu's music and sound switches).
class StatesToggleManager : public engine::Component {
public:
    // True shows the on object, then hides the off one; false the reverse. Throws when one is missing.
    void UpdateState(bool state);
    void StateOn();
    void StateOff();
    static void EnableState(engine::GameObject& object) { object.SetActive(true); }
    static void DisableState(engine::GameObject& object) { object.SetActive(false); }

    void SetStates(engine::GameObject* stateOff, engine::GameObject* stateOn) {
        _stateOff = stateOff;
        _stateOn = stateOn;
    }

private:
    engine::Ref<engine::GameObject> _stateOff;
    engine::Ref<engine::GameObject> _stateOn;
};
