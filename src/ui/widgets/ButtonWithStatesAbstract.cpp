/*
 * Tracks the look on show so that the next one can replace it; subclasses supply the hiding of
 * their whole set.
 */
#include "ui/widgets/ButtonWithStatesAbstract.h"

#include "engine/scene/GameObject.h"

void ButtonWithStatesAbstract::OnEnable() {
    DisabledAllStates();
    EnableState(_initialState.Get());
}

void ButtonWithStatesAbstract::EnableState(ButtonState* state) {
    if (state == nullptr) return;
    // Hiding comes first, so enabling the look already on show leaves it visible.
    DisableActiveState();
    state->GetGameObject().SetActive(true);
    _activeState = state;
}

void ButtonWithStatesAbstract::DisableState(ButtonState* state) {
    if (state != nullptr) state->GetGameObject().SetActive(false);
}

void ButtonWithStatesAbstract::DisableActiveState() {
    DisableState(_activeState.Get());
}
