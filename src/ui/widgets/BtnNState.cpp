/*
 * Keeps a list of named states and a table from name to index, built on enabling and read when a
 * state is turned on by name. Turning one on first turns off those marked active, so the mark
 * decides what gets hidden. Press and release change the object's scale, not the state.
 */
#include "ui/widgets/BtnNState.h"

#include <stdexcept>

#include "engine/scene/Transform.h"

void BtnNState::OnEnable() {
    _iBtn = nullptr;
    for (engine::Component* component : GetComponents<engine::Component>()) {
        if (dynamic_cast<IBtn*>(component) != nullptr) {
            _iBtn = component;
            break;
        }
    }
    // The table points into the states themselves, so a state turned on by name is one that turning all
    // states off finds again.
    _btnDictionary.clear();
    for (std::size_t i = 0; i < _states.size(); ++i) {
        ButtonState& state = _states[i];
        // Just the mark is set here, no object is shown or hidden; an active index outside the
        // list, such as -1, marks none.
        state.SetActive(static_cast<int>(i) == _activeStateId);
        // emplace refuses a name already in the table, and the half-built table is emptied before
        // the throw.
        if (!_btnDictionary.emplace(state.StateName(), i).second) {
            _btnDictionary.clear();
            throw std::invalid_argument("\"" + GetGameObject().Name() + "\" has two states named \"" +
                                        state.StateName() + "\"");
        }
    }
    initLocalScale = GetTransform().LocalScale();
}

void BtnNState::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    // A scale of 2 becomes 1.7; the release does not divide but writes back the scale saved on
    // enabling.
    GetTransform().SetLocalScale(GetTransform().LocalScale() * PressedScale);
}

void BtnNState::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    GetTransform().SetLocalScale(initLocalScale);
}

void BtnNState::TurnOnCertainBtnState(const std::string& stateName, ButtonState* state, bool pressedState) {
    ButtonState* chosen = state;
    if (!stateName.empty()) {
        auto found = _btnDictionary.find(stateName);
        if (found == _btnDictionary.end())
            throw std::out_of_range("\"" + GetGameObject().Name() + "\" has no state named \"" + stateName +
                                    "\"");
        chosen = &_states[found->second];
    }
    // The choice is settled before anything is turned off, so an unknown name or a null state
    // throws with the current look intact.
    if (chosen == nullptr)
        throw std::invalid_argument("\"" + GetGameObject().Name() + "\": no state to turn on");
    TurnOffAllBtnStates();
    chosen->SetActive(true);
    if (engine::GameObject* pressed = chosen->Pressed()) pressed->SetActive(pressedState);
    if (engine::GameObject* released = chosen->Released()) released->SetActive(!pressedState);
}

void BtnNState::TurnOffAllBtnStates() {
    for (ButtonState& state : _states) {
        if (!state.Active()) continue;
        state.SetActive(false);
        if (engine::GameObject* released = state.Released()) released->SetActive(false);
        if (engine::GameObject* pressed = state.Pressed()) pressed->SetActive(false);
    }
}

// The receiver is held as a component, so the interface is cast for on each call; null when none
// was found.
IBtn* BtnNState::GetIBtn() const {
    return dynamic_cast<IBtn*>(_iBtn.Get());
}
