#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {

// What every generated sprite shares: how many texels make a world unit and where its pivot is.
struct SpritePlacement {
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};
};

// A shaded ball: lit from the upper left, a darker rim, an optional gloss spot.
struct DiscSpec {
    int size = 128;  // texture side in texels
    Color color = Color::White();
    float shading = 0.45f;            // 0 flat .. 1 strong
    float rim = 0.08f;                // rim width as a fraction of the radius; 0 for none
    Color rimColor = Color::Clear();  // fully transparent: a darker shade of `color`
    bool gloss = true;
    SpritePlacement placement;
};

struct RoundedBoxSpec {
    int width = 128;
    int height = 64;
    float cornerRadius = 16.0f;  // texels
    Color color = Color::White();
    float border = 0.0f;  // texels
    Color borderColor = Color::Black();
    float shading = 0.0f;  // lighter at the top, darker at the bottom
    SpritePlacement placement;
};

struct RingSpec {
    int size = 128;
    float thickness = 12.0f;  // texels
    Color color = Color::White();
    SpritePlacement placement;
};

struct StarSpec {
    int size = 128;
    int points = 5;
    float innerRatio = 0.45f;  // inner radius / outer radius
    Color color = Color{1.0f, 0.85f, 0.2f, 1.0f};
    float shading = 0.3f;
    SpritePlacement placement;
};

enum class IconShape { Plus, Minus, Cross, Check, Play, Pause, Heart, ArrowLeft, ArrowRight, Lock };

struct IconSpec {
    IconShape shape = IconShape::Plus;
    int size = 64;
    Color color = Color::White();
    SpritePlacement placement;
};

// One character or short text of the bundled font, centred in a square (symbols such as "♪", "⚙", "✓").
struct GlyphSpec {
    std::string text;
    int size = 64;
    Color color = Color::White();
    bool bold = false;
    SpritePlacement placement;
};

enum class GradientDirection { Vertical, Horizontal, Radial };

struct GradientSpec {
    int width = 4;
    int height = 256;
    Color from = Color::White();  // top, left, or centre
    Color to = Color::Black();    // bottom, right, or edge
    GradientDirection direction = GradientDirection::Vertical;
    SpritePlacement placement;
};

// The game's art, drawn by code and cached by what was asked for: the same spec returns the same sprite.
// Sprites are shared and immutable; the cache keeps them for the whole run unless cleared.
class SpriteFactory {
public:
    static std::shared_ptr<const Sprite> Disc(const DiscSpec& spec);
    static std::shared_ptr<const Sprite> RoundedBox(const RoundedBoxSpec& spec);
    static std::shared_ptr<const Sprite> Ring(const RingSpec& spec);
    static std::shared_ptr<const Sprite> Star(const StarSpec& spec);
    static std::shared_ptr<const Sprite> Icon(const IconSpec& spec);
    static std::shared_ptr<const Sprite> Glyph(const GlyphSpec& spec);
    static std::shared_ptr<const Sprite> Gradient(const GradientSpec& spec);
    // A plain white square of one world unit, for tinted rectangles and lines.
    static std::shared_ptr<const Sprite> White();

    static size_t CacheSize();
    static void ClearCache();
};

}  // namespace engine
