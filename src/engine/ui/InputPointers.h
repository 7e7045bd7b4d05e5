#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// One pointer as the event system sees it in one frame.
struct PointerSample {
    int pointerId = 0;
    Vector2 position;  // screen pixels from the lower-left corner
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

// The pointers of the frame's input (InputSystem) for the event system: each touch as its own pointer (its
// finger id), present from its press to the frame it ends; otherwise the mouse (pointer id MouseId) with its
// left button, present once it has moved or pressed and for as long as no finger touches. A pointer missing
// from a frame has gone.
class InputPointers {
public:
    static constexpr int MouseId = -1;

    // Makes sure the input system exists, so that it runs before the event system in each frame.
    InputPointers();
    std::vector<PointerSample> Read();

private:
    Vector2 _lastMousePosition;
    bool _mousePresent = false;
};

}  // namespace engine
