/*
 * Copies 2D vectors component by component between the engine's type and Box2D's.
 */
#pragma once

#include <box2d/b2_math.h>

#include "engine/math/Vector2.h"

namespace engine {

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace engine
