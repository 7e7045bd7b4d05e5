#pragma once

#include "engine/math/Vector2.h"

// One straight ray of an explosion: from its origin along a unit direction for its length; what it reaches
// is pushed along the direction with `force` at the origin, falling off to nothing at the end.
struct BoosterRay {
    engine::Vector2 origin{};
    engine::Vector2 direction{};
    float length = 0.0f;
    float force = 0.0f;
};
