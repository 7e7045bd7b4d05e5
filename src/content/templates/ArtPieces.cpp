/*
 * Turns simple requests for a shape, colour and size into the specs that SpriteFactory draws. Most
 * shapes use a square of fixed texel size, with a density that makes it one world unit across; Box
 * and Gradient work out their texel size from the width and height asked for. ColorNamed and Shade
 * supply the tints and keep no state.
 */
#include "content/templates/ArtPieces.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Shapes.h"

namespace content::ArtPieces {

namespace {

constexpr int Texels = 96;

engine::SpritePlacement Placement(float unitsAcross, int texels = Texels) {
    engine::SpritePlacement placement;
    // Density is texels divided by units: 96 texels over 1 unit gives 96 per unit, and the
    // 64-texel icons pass their own count to get 64. A size that differs from the spec's would
    // change how large the sprite appears.
    placement.pixelsPerUnit = static_cast<float>(texels) / unitsAcross;
    return placement;
}

}  // namespace

std::shared_ptr<const engine::Sprite> Ball(engine::Color color) {
    engine::DiscSpec spec;
    spec.size = Texels;
    spec.color = color;
    spec.placement = Placement(1.0f);
    return engine::SpriteFactory::Disc(spec);
}

std::shared_ptr<const engine::Sprite> FlatDisc(engine::Color color) {
    engine::DiscSpec spec;
    spec.size = Texels;
    spec.color = color;
    // Weak shading with no rim or gloss is what sets this disc apart from Ball, which keeps the
    // spec's defaults for all three.
    spec.shading = 0.1f;
    spec.rim = 0.0f;
    spec.gloss = false;
    spec.placement = Placement(1.0f);
    return engine::SpriteFactory::Disc(spec);
}

std::shared_ptr<const engine::Sprite> Box(engine::Color color, float width, float height, float corner,
                                          engine::Color border) {
    const float longer = std::max(width, height);
    // The longer side gets at most 96 texels. A 2 x 1 box has 48 texels per unit and becomes 96 x
    // 48; a 0.5 x 0.25 box stays at 96 per unit, because of the lower limit of 1, and becomes 48 x
    // 24.
    const float texelsPerUnit = static_cast<float>(Texels) / std::max(longer, 1.0f);
    engine::RoundedBoxSpec spec;
    // The minimum of 2 keeps a very thin box from rounding down to no texels at all.
    spec.width = std::max(2, static_cast<int>(std::lround(width * texelsPerUnit)));
    spec.height = std::max(2, static_cast<int>(std::lround(height * texelsPerUnit)));
    spec.cornerRadius = corner * texelsPerUnit;
    spec.color = color;
    spec.shading = 0.25f;
    // The default border colour is clear, which leaves the spec's border settings untouched.
    // Otherwise the border is 0.06 units wide, or 5.76 texels at 96 per unit.
    if (border.a > 0.0f) {
        spec.border = 0.06f * texelsPerUnit;
        spec.borderColor = border;
    }
    spec.placement.pixelsPerUnit = texelsPerUnit;
    return engine::SpriteFactory::RoundedBox(spec);
}

std::shared_ptr<const engine::Sprite> Ring(engine::Color color, float thickness) {
    engine::RingSpec spec;
    spec.size = Texels;
    // Thickness is given as a share of the sprite's width: 0.14 becomes 13.44 of the 96 texels.
    spec.thickness = thickness * static_cast<float>(Texels);
    spec.color = color;
    spec.placement = Placement(1.0f);
    return engine::SpriteFactory::Ring(spec);
}

std::shared_ptr<const engine::Sprite> Star(engine::Color color, int points, float innerRatio) {
    engine::StarSpec spec;
    spec.size = Texels;
    spec.points = points;
    spec.innerRatio = innerRatio;
    spec.color = color;
    spec.placement = Placement(1.0f);
    return engine::SpriteFactory::Star(spec);
}

std::shared_ptr<const engine::Sprite> Icon(engine::IconShape shape, engine::Color color) {
    engine::IconSpec spec;
    spec.shape = shape;
    spec.size = 64;
    spec.color = color;
    spec.placement = Placement(1.0f, 64);
    return engine::SpriteFactory::Icon(spec);
}

std::shared_ptr<const engine::Sprite> Glyph(const std::string& text, engine::Color color) {
    engine::GlyphSpec spec;
    spec.text = text;
    spec.size = Texels;
    spec.color = color;
    spec.bold = true;
    spec.placement = Placement(1.0f);
    return engine::SpriteFactory::Glyph(spec);
}

std::shared_ptr<const engine::Sprite> Gradient(engine::Color top, engine::Color bottom, float width,
                                               float height) {
    engine::GradientSpec spec;
    // The height sets the density here, so it must be above zero. A 5 x 10 gradient has 25.6
    // texels per unit and becomes 128 x 256.
    const float texelsPerUnit = 256.0f / height;
    spec.width = std::max(2, static_cast<int>(std::lround(width * texelsPerUnit)));
    spec.height = 256;
    spec.from = top;
    spec.to = bottom;
    spec.placement.pixelsPerUnit = texelsPerUnit;
    return engine::SpriteFactory::Gradient(spec);
}

engine::Color ColorNamed(std::string_view name) {
    if (name == "Blue") return {0.18f, 0.5f, 0.96f, 1.0f};
    if (name == "Green") return {0.3f, 0.8f, 0.3f, 1.0f};
    if (name == "Orange") return {1.0f, 0.6f, 0.12f, 1.0f};
    if (name == "Purple" || name == "Violet") return {0.66f, 0.36f, 0.88f, 1.0f};
    if (name == "Red") return {0.92f, 0.2f, 0.25f, 1.0f};
    // Names must match exactly, including case; any other name gives white.
    return engine::Color::White();
}

engine::Color Shade(engine::Color color, float lighten) {
    // The sign picks the direction: 0.2 lightens by 0.2, -0.2 darkens by 0.2, and 0 goes to
    // Lighten.
    return lighten >= 0.0f ? engine::Shapes::Lighten(color, lighten)
                           : engine::Shapes::Darken(color, -lighten);
}

}  // namespace content::ArtPieces
