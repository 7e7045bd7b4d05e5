/*
 * Stores a state, then hides both objects before showing the one that belongs to it.
 */
#include "ui/widgets/CounterStatesController.h"

#include "ui/widgets/Required.h"

CounterStatesController::State CounterStatesController::ChangedState(State state) {
    // Stored before the objects are checked, so the new state stays even when Show throws for a
    // missing object.
    _state = state;
    if (state == State::Completed) Show(_completedStateObject);
    if (state == State::Counter) Show(_counterStateObject);
    return _state;
}

void CounterStatesController::Show(const engine::Ref<engine::GameObject>& shown) {
    Required(_counterStateObject, *this, "counter-state object").SetActive(false);
    Required(_completedStateObject, *this, "completed-state object").SetActive(false);
    shown->SetActive(true);
}
