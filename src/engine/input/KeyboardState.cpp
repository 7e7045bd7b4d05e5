/*
 * Searches the frame's events for a key; text events hold no key and never match.
 */
#include "engine/input/KeyboardState.h"

#include <algorithm>

namespace engine {

bool KeyboardState::WasPressed(Key key) const {
    return std::any_of(_events.begin(), _events.end(),
                       [key](const KeyboardEvent& e) { return e.key == key; });
}

}  // namespace engine
