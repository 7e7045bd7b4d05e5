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
    bool held = false;  // down at the end of the frame
    Vector2 scrollDelta;
};

// Where the event system reads pointers from, once per frame in the input phase: every pointer that is
// present (a hovering mouse, a touch that is down or ended this frame). A pointer missing from a frame's
// samples has gone (a lifted finger).
class PointerSource {
public:
    virtual ~PointerSource() = default;
    virtual std::vector<PointerSample> ReadPointers() = 0;
};

}  // namespace engine
