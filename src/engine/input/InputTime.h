#pragma once

#include <cstdint>

namespace engine {

// When a scripted input event reaches the frame's input: at a frame number (Runtime::FrameCount) or once
// game time has reached a number of seconds, or at the very next frame. An event whose time has passed is
// delivered at the next frame.
class InputTime {
public:
    static InputTime NextFrame() { return InputTime(Kind::Frame, 0, 0.0); }
    static InputTime AtFrame(uint64_t frame) { return InputTime(Kind::Frame, frame, 0.0); }
    static InputTime AtSeconds(double gameSeconds) { return InputTime(Kind::Seconds, 0, gameSeconds); }

    bool IsDue(uint64_t frame, double gameSeconds) const {
        return _kind == Kind::Frame ? frame >= _frame : gameSeconds + 1e-9 >= _seconds;
    }

private:
    enum class Kind { Frame, Seconds };
    InputTime(Kind kind, uint64_t frame, double seconds) : _kind(kind), _frame(frame), _seconds(seconds) {}

    Kind _kind;
    uint64_t _frame;
    double _seconds;
};

}  // namespace engine
