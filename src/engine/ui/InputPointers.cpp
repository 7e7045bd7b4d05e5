/*
 * Turns the input system's touch and mouse state into one list of pointer samples per call to
 * Read, remembering the mouse's last position and presence between calls.
 */
#include "engine/ui/InputPointers.h"

#include "engine/input/InputSystem.h"

namespace engine {

InputPointers::InputPointers() {
    InputSystem::Require();
}

std::vector<PointerSample> InputPointers::Read() {
    const PointerState& state = InputSystem::Require().Pointers();
    std::vector<PointerSample> samples;
    Vector2 mouse = state.MousePosition();
    if (state.TouchCount() > 0) {
        // The first finger also works the mouse; it is seen as a touch only.
        _mousePresent = false;
        // Tracking the position during touches keeps the mouse from counting as moved once the
        // last finger lifts; it stays absent until it moves or its button is used.
        _lastMousePosition = mouse;
        for (const Touch& touch : state.Touches()) {
            // A cancelled touch also reports a release, so its press gets an end.
            bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            samples.push_back({touch.fingerId, touch.position, touch.phase == TouchPhase::Began, ended});
        }
        return samples;
    }
    bool buttonActivity = state.GetMouseButtonDown(0) || state.GetMouseButton(0) || state.GetMouseButtonUp(0);
    if (buttonActivity || mouse != _lastMousePosition) _mousePresent = true;
    _lastMousePosition = mouse;
    if (_mousePresent)
        samples.push_back({MouseId, mouse, state.GetMouseButtonDown(0), state.GetMouseButtonUp(0)});
    return samples;
}

}  // namespace engine
