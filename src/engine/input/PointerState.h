#pragma once

#include <array>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// The pointers as one frame sees them: mouse buttons pressed, held and released in this frame, the cursor
// position, and the touches. The first finger down (while no other is) also works the left mouse button and
// moves the cursor, so "a fresh press of the first pointer" reads the same for mouse and touch.
// A pointer changes its pressed state at most once per frame: a second press or release of the same button
// or finger within one frame is refused, and the caller hands it in again next frame, so no press is lost
// between two frames.
class PointerState {
public:
    static constexpr int ButtonCount = 3;

    // Starts a new frame: clears this frame's presses and releases and drops ended touches.
    void BeginFrame();
    // False when the event has to wait for the next frame (see above).
    bool Apply(const PointerEvent& event);

    Vector2 MousePosition() const { return _mousePosition; }
    bool GetMouseButtonDown(int button) const { return Valid(button) && _buttons[Index(button)].down; }
    bool GetMouseButton(int button) const { return Valid(button) && _buttons[Index(button)].held; }
    bool GetMouseButtonUp(int button) const { return Valid(button) && _buttons[Index(button)].up; }

    int TouchCount() const { return static_cast<int>(_touches.size()); }
    // Touches in the order their fingers went down.
    const std::vector<Touch>& Touches() const { return _touches; }

    // With multi-touch off only the first finger is seen; other fingers are ignored until it lifts.
    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

private:
    struct Button {
        bool down = false, held = false, up = false, changed = false;
    };
    static bool Valid(int button) { return button >= 0 && button < ButtonCount; }
    static size_t Index(int button) { return static_cast<size_t>(button); }

    bool Press(int button);
    bool Release(int button);
    bool ApplyTouch(const PointerEvent& event);
    Touch* FindTouch(int fingerId);

    Vector2 _mousePosition;
    std::array<Button, ButtonCount> _buttons{};
    std::vector<Touch> _touches;
    std::vector<int> _changedFingers;  // fingers that went down or up this frame
    int _primaryFinger = -1;
    bool _multiTouch = true;
};

}  // namespace engine
