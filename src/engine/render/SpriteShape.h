#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {

// How a spline-shaped piece (ground, say) looks: its fill, shaded from top to bottom, and the strip along its
// edge.
struct SpriteShape {
    std::string name;
    Color fillTop = Color::White();
    Color fillBottom = Color::White();
    Color edgeColor = Color::White();
    float edgeWidth = 0.3f;  // world units
};

}  // namespace engine
