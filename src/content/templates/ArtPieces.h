#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"

// The pictures the game's art is made of, drawn by SpriteFactory at one world unit across (scale them in
// the art), and the palette they are tinted from.
namespace content::ArtPieces {

std::shared_ptr<const engine::Sprite> Ball(engine::Color color);
std::shared_ptr<const engine::Sprite> FlatDisc(engine::Color color);
// A rounded box `width` x `height` units (at most one unit on its longer side is one world unit).
std::shared_ptr<const engine::Sprite> Box(engine::Color color, float width, float height,
                                          float corner = 0.15f,
                                          engine::Color border = engine::Color::Clear());
std::shared_ptr<const engine::Sprite> Ring(engine::Color color, float thickness = 0.12f);
std::shared_ptr<const engine::Sprite> Star(engine::Color color, int points = 5, float innerRatio = 0.45f);
std::shared_ptr<const engine::Sprite> Icon(engine::IconShape shape, engine::Color color);
std::shared_ptr<const engine::Sprite> Glyph(const std::string& text, engine::Color color);
// A vertical gradient `width` x `height` world units.
std::shared_ptr<const engine::Sprite> Gradient(engine::Color top, engine::Color bottom, float width,
                                               float height);

// The colour of a colour name in a kind's name ("Blue", "Green", "Orange", "Purple", "Red", "Violet").
engine::Color ColorNamed(std::string_view name);
engine::Color Shade(engine::Color color, float lighten);

}  // namespace content::ArtPieces
