#pragma once

#include <string>

#include "engine/math/Rect.h"

namespace engine {
class GameObject;
}

namespace support {

// Where a screen element shows, in pixels from the lower-left corner.
engine::Rect ScreenRect(engine::GameObject& element);
// Whether `inner` lies within `outer`, give or take half a pixel.
bool Inside(const engine::Rect& inner, const engine::Rect& outer);
std::string Describe(const engine::Rect& rect);

}  // namespace support
