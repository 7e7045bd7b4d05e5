#pragma once

#include <optional>
#include <vector>

#include "engine/ui/PointerSource.h"

namespace engine {

// A pointer driven by code, for tests and headless runs: each call describes what the next frame sees.
// Press then Release before one frame is a tap within that frame. After a release the pointer is gone (as a
// lifted finger) until it is moved or pressed again; MoveTo without a press hovers, as a mouse does.
class ScriptedPointer final : public PointerSource {
public:
    explicit ScriptedPointer(int pointerId = 0) : _pointerId(pointerId) {}

    void Press(Vector2 position);
    void MoveTo(Vector2 position);
    void Release();
    void Scroll(Vector2 delta) { _scroll = _scroll + delta; }

    bool IsHeld() const { return _held; }
    Vector2 Position() const { return _position; }

    std::vector<PointerSample> ReadPointers() override;

private:
    int _pointerId;
    Vector2 _position;
    bool _present = false;
    bool _held = false;
    bool _pressed = false;
    bool _released = false;
    bool _goneAfterFrame = false;
    Vector2 _scroll;
};

}  // namespace engine
