#pragma once

#include <string>

#include "engine/math/Color.h"

// One sprite renderer's settings as a registry entry recorded them.
struct SpriteRenderData {
    std::string _sortingLayerName;
    int _sortingOrder = 0;
    engine::Color _color = engine::Color::White();
};
