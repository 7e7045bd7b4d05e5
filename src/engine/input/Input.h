#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

// The pointer input of the current frame (mouse and touch), read from the current runtime's input system.
// Positions are screen pixels from the lower-left corner. Button 0 is the left mouse button, also worked by
// the first finger on a touch screen: GetMouseButtonDown(0) is the fresh press of the first pointer.
class Input {
public:
    static Vector3 MousePosition();
    // Pressed in this frame.
    static bool GetMouseButtonDown(int button);
    // Down now.
    static bool GetMouseButton(int button);
    // Released in this frame.
    static bool GetMouseButtonUp(int button);

    static int TouchCount();
    // The touch at `index` (0 to TouchCount() - 1) in the order the fingers went down; throws out of range.
    static Touch GetTouch(int index);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace engine
