#pragma once

#include <cstdint>
#include <utility>

// The one touch state of the playing field, for the whole run: whether a press reaches the field and how.
// The plain switches own the whole decision; blockers that may overlap (open layouts, the in-game menu, the
// fader, exploding boosters) hold a block in their own name, at most one each, and taps come back only when
// the last holder lets go. A holder that never blocked releases nothing, and a level starts with no holders.
// Multi-touch is switched off the first time the state is used, so only the first pointer presses.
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

    enum class Blocker : std::int32_t { Layout, Menu, Fader, Booster };

    static TouchState TouchStateCurrent();
    static void SetTouchStateCurrent(TouchState state);

    // TappingOn, and every counted block is dropped.
    static void ActivateStateTappingOn();
    // TappingOff; the counted blocks stay as they are.
    static void ActivateStateTappingOff();
    // The holder (a blocker kind and its object's instance id) blocks taps. Layouts and the menu take no
    // block at all during the tutorial; the fader and boosters always do. Blocking twice holds one block.
    static void Block(Blocker kind, std::uint64_t holderId);
    // The holder lets go of its block, if it holds one; with none left, outside the tutorial, taps come on.
    static void Unblock(Blocker kind, std::uint64_t holderId);
    static bool Blocks(Blocker kind, std::uint64_t holderId);
    // A level begins clean: TappingOn and no holders.
    static void Reset();
    // Only colliders tagged "Tutorial" react; DeactivateStateTutorial goes back to TappingOn and keeps
    // the counted blocks.
    static void ActivateStateTutorial();
    static void DeactivateStateTutorial();
    // An armed power-up: the next press picks its target.
    static void ActivateStatePistol();
    static void ActivateStateRockets();
    static void ActivateStateFan();

    // The blocks now held.
    static int CounterStatesTappingOff();
    // The state's name as the log shows it ("TappingOn", ...).
    static const char* StateName(TouchState state);
};
