#pragma once

#include "engine/math/Color.h"

// One line renderer's settings as a registry entry recorded them. The line's colour runs from its start
// colour to its end colour.
struct LineRenderData {
    struct ColorGradient {
        engine::Color start = engine::Color::White();
        engine::Color end = engine::Color::White();
        bool operator==(const ColorGradient&) const = default;
    };

    int _sortingOrder = 0;
    ColorGradient _colorGradient;
};
