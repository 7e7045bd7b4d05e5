#pragma once

#include <string>

#include "engine/math/Color.h"

// How a spline-shaped ground piece looks: its fill, shaded from top to bottom, and the strip along its edge.
struct SpriteShape {
    std::string name;
    engine::Color fillTop = engine::Color::White();
    engine::Color fillBottom = engine::Color::White();
    engine::Color edgeColor = engine::Color::White();
    float edgeWidth = 0.3f;  // world units
};
