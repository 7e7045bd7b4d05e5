#pragma once

namespace engine {
class GameObject;
}

namespace support {

class HeadlessHarness;

// A real tap at the middle of a screen element (where ScreenTaps::MiddleOf puts it), as a finger would land:
// the press goes into the input system, the release a frame later, and the frames of both run.
void TapElement(HeadlessHarness& harness, const engine::GameObject& element);

}  // namespace support
