#pragma once

#include <cstdio>
#include <string>

#include "engine/math/Vector3.h"

namespace Qel {

// A point as the path diagnostics print it: "(x, y, z)" with two decimals.
inline std::string VectorText(engine::Vector3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

}  // namespace Qel
