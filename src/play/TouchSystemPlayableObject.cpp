#include "play/TouchSystemPlayableObject.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"

namespace {

using TouchState = TouchSystemPlayableObject::TouchState;

// The state of the run; made on first use, which is also when multi-touch goes off.
struct TouchStateSystem : engine::RuntimeSystem {
    TouchStateSystem() { engine::Input::SetMultiTouchEnabled(false); }

    TouchState state = TouchState::TappingOn;
    int counterStatesTappingOff = 0;
};

TouchStateSystem& State() {
    return engine::Runtime::Require().GetOrAddSystem<TouchStateSystem>();
}

}  // namespace

TouchState TouchSystemPlayableObject::TouchStateCurrent() {
    return State().state;
}

void TouchSystemPlayableObject::SetTouchStateCurrent(TouchState state) {
    State().state = state;
}

void TouchSystemPlayableObject::ActivateStateTappingOn() {
    TouchStateSystem& touch = State();
    touch.state = TouchState::TappingOn;
    touch.counterStatesTappingOff = 0;
}

void TouchSystemPlayableObject::ActivateStateTappingOff() {
    State().state = TouchState::TappingOff;
}

void TouchSystemPlayableObject::ActivateStateTappingOnWithCounter() {
    TouchStateSystem& touch = State();
    if (touch.counterStatesTappingOff > 0) --touch.counterStatesTappingOff;
    if (touch.counterStatesTappingOff == 0 && touch.state != TouchState::Tutorial) ActivateStateTappingOn();
}

void TouchSystemPlayableObject::ActivateStateTappingOffWithCounter() {
    TouchStateSystem& touch = State();
    if (touch.state == TouchState::Tutorial) return;
    ++touch.counterStatesTappingOff;
    ActivateStateTappingOff();
}

void TouchSystemPlayableObject::ActivateStateTutorial() {
    State().state = TouchState::Tutorial;
}

void TouchSystemPlayableObject::DeactivateStateTutorial() {
    State().state = TouchState::TappingOn;
}

void TouchSystemPlayableObject::ActivateStatePistol() {
    State().state = TouchState::Pistol;
}

void TouchSystemPlayableObject::ActivateStateRockets() {
    State().state = TouchState::Rockets;
}

void TouchSystemPlayableObject::ActivateStateFan() {
    State().state = TouchState::Fan;
}

int TouchSystemPlayableObject::CounterStatesTappingOff() {
    return State().counterStatesTappingOff;
}

const char* TouchSystemPlayableObject::StateName(TouchState state) {
    switch (state) {
        case TouchState::TappingOn:
            return "TappingOn";
        case TouchState::TappingOff:
            return "TappingOff";
        case TouchState::Tutorial:
            return "Tutorial";
        case TouchState::Pistol:
            return "Pistol";
        case TouchState::Fan:
            return "Fan";
        case TouchState::Rockets:
            return "Rockets";
    }
    return "Unknown";
}
