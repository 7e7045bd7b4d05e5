#pragma once

#include <string>

#include "engine/math/Rect.h"

namespace support {

// Whether `inner` lies within `outer`, give or take half a pixel.
bool Inside(const engine::Rect& inner, const engine::Rect& outer);
std::string Describe(const engine::Rect& rect);

}  // namespace support
