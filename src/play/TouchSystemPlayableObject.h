#pragma once

#include <cstdint>

// The one touch state of the playing field, for the whole run: whether a press reaches the field and how.
// The plain switches own the whole decision; the counted pair serves blockers that may nest (open layouts,
// the in-game menu): each counted switch-off holds one count, and taps come back only when the last count is
// released. Multi-touch is switched off the first time the state is used, so only the first pointer presses.
// Main thread only.
class TouchSystemPlayableObject {
public:
    enum class TouchState : std::int32_t {
        TappingOn = 0,
        TappingOff = 1,
        Tutorial = 2,
        Pistol = 3,
        Fan = 4,
        Rockets = 5,
    };

    static TouchState TouchStateCurrent();
    static void SetTouchStateCurrent(TouchState state);

    // TappingOn, and every counted block is dropped.
    static void ActivateStateTappingOn();
    // TappingOff; the counted blocks stay as they are.
    static void ActivateStateTappingOff();
    // Releases one count (none below 0); at 0, outside the tutorial, taps come back on.
    static void ActivateStateTappingOnWithCounter();
    // Takes one count and switches taps off; does nothing at all during the tutorial.
    static void ActivateStateTappingOffWithCounter();
    // Only colliders tagged "Tutorial" react; DeactivateStateTutorial goes back to TappingOn and keeps
    // the counted blocks.
    static void ActivateStateTutorial();
    static void DeactivateStateTutorial();
    // An armed power-up: the next press picks its target.
    static void ActivateStatePistol();
    static void ActivateStateRockets();
    static void ActivateStateFan();

    // The counted blocks now held (never negative).
    static int CounterStatesTappingOff();
    // The state's name as the log shows it ("TappingOn", ...).
    static const char* StateName(TouchState state);
};
