/*
 * Keeps one state value and a set of blockers, each a pair of kind and holder id, in a runtime
 * system reached through State(). The state is what callers read, while the set records who must
 * let go before Unblock turns taps back on. ActivateStateTappingOn empties the set along with the
 * switch; the other plain setters change the state and leave the set as it is.
 */
#include "play/TouchSystemPlayableObject.h"

#include <set>

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"

namespace {

using TouchState = TouchSystemPlayableObject::TouchState;

// The state of the run; made on first use, which is also when multi-touch goes off.
struct TouchStateSystem : engine::RuntimeSystem {
    TouchStateSystem() { engine::Input::SetMultiTouchEnabled(false); }

    TouchState state = TouchState::TappingOn;
    // Being a set of pairs, it ignores a second block by the same holder, yet lets one id hold a
    // block under two kinds at once.
    std::set<std::pair<TouchSystemPlayableObject::Blocker, std::uint64_t>> holders;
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
    touch.holders.clear();
}

void TouchSystemPlayableObject::ActivateStateTappingOff() {
    State().state = TouchState::TappingOff;
}

void TouchSystemPlayableObject::Block(Blocker kind, std::uint64_t holderId) {
    TouchStateSystem& touch = State();
    const bool counted = kind == Blocker::Layout || kind == Blocker::Menu;
    // The refused block is not recorded, so the matching Unblock later finds nothing to erase and
    // leaves the state alone.
    if (counted && touch.state == TouchState::Tutorial) return;
    touch.holders.emplace(kind, holderId);
    ActivateStateTappingOff();
}

void TouchSystemPlayableObject::Unblock(Blocker kind, std::uint64_t holderId) {
    TouchStateSystem& touch = State();
    // Nothing erased means this holder had no block. Without this return a stray release over an
    // empty set would switch taps on, even over a plain TappingOff or an armed power-up.
    if (touch.holders.erase({kind, holderId}) == 0) return;
    // With a layout and the fader both holding, the first release leaves one holder and the state
    // unchanged; the second empties the set and taps come on.
    if (touch.holders.empty() && touch.state != TouchState::Tutorial) ActivateStateTappingOn();
}

bool TouchSystemPlayableObject::Blocks(Blocker kind, std::uint64_t holderId) {
    return State().holders.contains({kind, holderId});
}

void TouchSystemPlayableObject::Reset() {
    ActivateStateTappingOn();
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
    return static_cast<int>(State().holders.size());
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
    // Reached only by a number cast to TouchState that matches no enumerator.
    return "Unknown";
}
