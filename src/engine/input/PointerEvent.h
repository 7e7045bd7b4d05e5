#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// One raw pointer happening, from SDL or from a script. Positions are screen pixels from the lower-left
// corner (y up). For mouse events `id` is the button (0 left, 1 right, 2 middle); for touches the finger.
struct PointerEvent {
    enum class Type { MouseMove, MouseDown, MouseUp, TouchDown, TouchMove, TouchUp, TouchCancel };
    Type type = Type::MouseMove;
    int id = 0;
    Vector2 position;

    bool IsTouch() const { return type >= Type::TouchDown; }
};

}  // namespace engine
