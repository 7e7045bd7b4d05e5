#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace support {

class HeadlessHarness;

// The middle of a screen element (its RectTransform) in screen pixels from the lower-left corner, with the
// canvases laid out first.
engine::Vector2 ScreenMiddle(const engine::GameObject& element);
// A real tap, as a finger would land: the press goes into the input system, the release a frame later, and
// the frames of both run.
void TapElement(HeadlessHarness& harness, const engine::GameObject& element);

}  // namespace support
