/*
 * Applies pointer events to per-frame state, where a true result means an event is finished with
 * and false means it must be offered again after the next BeginFrame. Mouse events go through
 * Press and Release, touch events through ApplyTouch, which also calls Press and Release on button
 * 0 for the primary finger. The changed flag of a button and the list of changed fingers hold the
 * once-per-frame rule, and BeginFrame resets both.
 */
#include "engine/input/PointerState.h"

#include <algorithm>

namespace engine {

// Held buttons and live touches carry over. A touch that ended last frame has been readable for
// that frame, so it is erased before the remaining ones become Stationary.
void PointerState::BeginFrame() {
    for (Button& b : _buttons) b.down = b.up = b.changed = false;
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    _changedFingers.clear();
}

bool PointerState::Press(int button) {
    if (!Valid(button)) return true;
    Button& b = _buttons[Index(button)];
    // Tested before held, so a press following this frame's release waits instead of hiding the
    // release.
    if (b.changed) return false;
    if (b.held) return true;  // a press we already know of
    b.down = b.held = b.changed = true;
    return true;
}

bool PointerState::Release(int button) {
    if (!Valid(button)) return true;
    Button& b = _buttons[Index(button)];
    if (b.changed) return false;
    if (!b.held) return true;
    b.held = false;
    b.up = b.changed = true;
    return true;
}

bool PointerState::Apply(const PointerEvent& event) {
    switch (event.type) {
        case PointerEvent::Type::MouseMove:
            _mousePosition = event.position;
            return true;
        case PointerEvent::Type::MouseDown:
            // The cursor moves after the button change is accepted; a refused event leaves it
            // where it was.
            if (!Press(event.id)) return false;
            _mousePosition = event.position;
            return true;
        case PointerEvent::Type::MouseUp:
            if (!Release(event.id)) return false;
            _mousePosition = event.position;
            return true;
        default:
            return ApplyTouch(event);
    }
}

// The pointer goes into the vector and dies with the next push_back or erase.
Touch* PointerState::FindTouch(int fingerId) {
    auto it = std::find_if(_touches.begin(), _touches.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == _touches.end() ? nullptr : &*it;
}

bool PointerState::ApplyTouch(const PointerEvent& event) {
    const int finger = event.id;
    const bool changedThisFrame =
        std::find(_changedFingers.begin(), _changedFingers.end(), finger) != _changedFingers.end();
    Touch* touch = FindTouch(finger);
    switch (event.type) {
        case PointerEvent::Type::TouchDown: {
            if (touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled)
                return true;
            if (changedThisFrame) return false;
            bool first = _primaryFinger < 0;
            if (!first && !_multiTouch) return true;         // ignored until the first finger lifts
            // Tested before anything is stored, so Press(0) below cannot refuse and leave the
            // touch half applied.
            if (first && _buttons[0].changed) return false;  // the left button already changed this frame
            if (touch) std::erase_if(_touches, [&](const Touch& t) { return t.fingerId == finger; });
            _touches.push_back({finger, event.position, {}, TouchPhase::Began});
            _changedFingers.push_back(finger);
            if (first) {
                _primaryFinger = finger;
                Press(0);
                _mousePosition = event.position;
            }
            return true;
        }
        case PointerEvent::Type::TouchMove:
            if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)
                return true;
            // Several moves in one frame add up: x going 10, 14, 20 gives a delta of 10.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            // A new touch stays Began for its whole first frame, even when it moves.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            if (finger == _primaryFinger) _mousePosition = event.position;
            return true;
        default: {  // up or cancel
            if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)
                return true;
            if (changedThisFrame) return false;
            // A real mouse may have worked the left button this frame; the lift then waits, so
            // that Release(0) goes through.
            if (finger == _primaryFinger && _buttons[0].changed) return false;
            touch->position = event.position;
            touch->phase =
                event.type == PointerEvent::Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            _changedFingers.push_back(finger);
            if (finger == _primaryFinger) {
                // Fingers still down do not inherit the role; the next one to go down takes it.
                _primaryFinger = -1;
                Release(0);
                _mousePosition = event.position;
            }
            return true;
        }
    }
}

}  // namespace engine
