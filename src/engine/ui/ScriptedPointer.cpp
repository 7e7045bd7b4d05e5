/*
 * Turns scripted calls into pointer samples: Press, MoveTo and Release set the position and flags,
 * and ReadPointers reports them and then clears what lasts one frame.
 */
#include "engine/ui/ScriptedPointer.h"

namespace engine {

void ScriptedPointer::Press(Vector2 position) {
    _position = position;
    _present = true;
    _goneAfterFrame = false;
    if (_held) return;
    _held = true;
    _pressed = true;
}

void ScriptedPointer::MoveTo(Vector2 position) {
    _position = position;
    _present = true;
    _goneAfterFrame = false;
}

void ScriptedPointer::Release() {
    if (!_held) return;
    _held = false;
    _released = true;
    _goneAfterFrame = true;
}

std::vector<PointerSample> ScriptedPointer::ReadPointers() {
    std::vector<PointerSample> samples;
    if (_present) samples.push_back({_pointerId, _position, _pressed, _released, _held, _scroll});
    _pressed = false;
    _released = false;
    _scroll = {};
    // Done after the sample is built, so the frame of the release still reports the pointer with
    // its released flag.
    if (_goneAfterFrame) {
        _present = false;
        _goneAfterFrame = false;
    }
    return samples;
}

}  // namespace engine
