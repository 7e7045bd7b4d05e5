#pragma once

#include "engine/math/Color.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/Texture.h"

namespace engine::IconPainter {

// Paints a simple flat icon filling the square texture (with a small margin) in one colour.
void Paint(Texture& texture, IconShape shape, Color color);

}  // namespace engine::IconPainter
