#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger on the screen in this frame. An ended or cancelled touch is reported for the one frame in which it
// ended, then it is gone.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // How far it moved since the last frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
