#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Shows a counter or, once its goal is met, a completed mark.
class CounterStatesController : public engine::Component {
public:
    enum class State { None = 0, Counter = 1, Completed = 2 };

    // Stores the state and shows its object (None changes nothing on screen); returns the stored state.
    // Throws when an object is missing.
    State ChangedState(State state);
    State GetState() const { return _state; }

    void SetStateObjects(engine::GameObject* counter, engine::GameObject* completed) {
        _counterStateObject = counter;
        _completedStateObject = completed;
    }

private:
    void Show(const engine::Ref<engine::GameObject>& shown);

    engine::Ref<engine::GameObject> _counterStateObject;
    engine::Ref<engine::GameObject> _completedStateObject;
    State _state = State::None;
};
