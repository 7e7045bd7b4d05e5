/*
 * Generates sprites by painting textures in code and keeps each result in one process-wide map.
 * The functions that take a spec first check the size, then write the spec's fields into a text
 * key and pass that key with a painting callback to Cached, which runs the callback only when the
 * key is new. The shape painters work on signed distances in texels, negative inside the shape,
 * and turn them into alpha for smooth edges. Any field that changes the picture or its placement
 * has to be part of the key, or two different specs would share one sprite.
 */
#include "engine/render/SpriteFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/IconPainter.h"
#include "engine/render/PixelFormat.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shapes.h"
#include "engine/render/SurfaceRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

namespace {

// The map is created on first use, so sprites can be requested during static initialisation of
// other files.
std::unordered_map<std::string, std::shared_ptr<const Sprite>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const Sprite>> cache;
    return cache;
}

// Builds a cache key from the parts of a spec; floats are kept to 4 decimals, enough to tell specs apart.
class Key {
public:
    // The kind comes first and keeps shapes apart whose remaining fields happen to print alike.
    explicit Key(const char* kind) : _text(kind) {}
    Key& Add(float v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, ":%.4f", static_cast<double>(v));
        _text += buffer;
        return *this;
    }
    // Goes through float, which holds the sizes that CheckSize lets through exactly, so
    // neighbouring sizes get different keys.
    Key& Add(int v) { return Add(static_cast<float>(v)); }
    Key& Add(bool v) { return Add(v ? 1.0f : 0.0f); }
    Key& Add(Color c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    // The length prefix stops text that contains ':' from passing for further fields: "ab" is
    // added as ":2=ab".
    Key& Add(const std::string& s) {
        _text += ':' + std::to_string(s.size()) + '=' + s;
        return *this;
    }
    Key& Add(const SpritePlacement& p) { return Add(p.pixelsPerUnit).Add(p.pivot.x).Add(p.pivot.y); }
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

// Runs before the key is built, so a bad size throws on every request and never reaches the cache
// or a texture allocation.
void CheckSize(const char* what, int width, int height) {
    constexpr int MaxSide = 4096;
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
        throw std::invalid_argument(std::string("SpriteFactory::") + what + ": size " +
                                    std::to_string(width) + "x" + std::to_string(height) + " is outside 1.." +
                                    std::to_string(MaxSide));
}

// Returns the stored sprite for a known key without calling `paint`. The callback is used only
// during this call, which is why the callers may capture their spec by reference.
std::shared_ptr<const Sprite> Cached(const Key& key, const SpritePlacement& placement, int width, int height,
                                     const std::function<void(Texture&)>& paint) {
    auto& cache = Cache();
    if (auto it = cache.find(key.Text()); it != cache.end()) return it->second;
    auto texture = std::make_shared<Texture>(width, height);
    paint(*texture);
    // The empty region selects the whole texture, and the key text doubles as the sprite's name.
    auto sprite =
        std::make_shared<const Sprite>(texture, Rect{}, placement.pivot, placement.pixelsPerUnit, key.Text());
    // Stored only after painting and construction succeeded. If either throws, for instance
    // because pixelsPerUnit is 0, the map stays as it was and the next request tries again.
    cache.emplace(key.Text(), sprite);
    return sprite;
}

}  // namespace

// Shades each texel as a point on a sphere, then lays the rim and the gloss spot over it in that
// order; the outline is applied last, through alpha.
std::shared_ptr<const Sprite> SpriteFactory::Disc(const DiscSpec& spec) {
    CheckSize("Disc", spec.size, spec.size);
    Key key("disc");
    key.Add(spec.size)
        .Add(spec.color)
        .Add(spec.shading)
        .Add(spec.rim)
        .Add(spec.rimColor)
        .Add(spec.gloss)
        .Add(spec.placement);
    return Cached(key, spec.placement, spec.size, spec.size, [&spec](Texture& texture) {
        float half = static_cast<float>(spec.size) * 0.5f;
        float radius = half - 1.0f;  // one texel of margin keeps the edge smooth under filtering
        Vector2 centre{half, half};
        Color rimColor = spec.rimColor.a > 0.0f ? spec.rimColor : Shapes::Darken(spec.color, 0.45f);
        // The rim is a fraction of the radius. At size 128 the radius is 63, and a rim of 0.08
        // starts at 0.92, about 58 texels from the centre.
        float rimStart = 1.0f - std::clamp(spec.rim, 0.0f, 1.0f);
        Shapes::Paint(texture, [&](Vector2 p) {
            float coverage = Shapes::Coverage(Shapes::Circle(p, centre, radius));
            if (coverage <= 0.0f) return Color::Clear();
            Vector2 n = (p - centre) / radius;
            // Edge texels with partial coverage can lie slightly outside the circle. Without the
            // cap, 1 - r2 would be negative there and the square root below would give NaN.
            float r2 = std::min(1.0f, n.SqrMagnitude());
            // Sphere normal lit from the upper left.
            float nz = std::sqrt(1.0f - r2);
            // At the centre n is zero and nz is 1, so light is 0.70; it grows towards the upper
            // left and falls to 0 towards the lower right.
            float light = std::clamp(-0.45f * n.x + 0.55f * n.y + 0.70f * nz, 0.0f, 1.0f);
            Color c = Color::Lerp(Shapes::Darken(spec.color, 0.5f * spec.shading),
                                  Shapes::Lighten(spec.color, 0.25f * spec.shading), light);
            float r = std::sqrt(r2);
            if (spec.rim > 0.0f && r > rimStart) {
                float t =
                    Mathf::Clamp01((r - rimStart) * radius + 0.5f);  // anti-aliased inner edge of the rim
                c = Color::Lerp(c, rimColor, t);
            }
            if (spec.gloss) {
                // The distance is taken in radii and multiplied by the radius to get texels. The
                // extra 0.25 makes it change four times more slowly, which gives the spot a soft
                // edge.
                float g = Shapes::Coverage((Vector2::Distance(n, {-0.32f, 0.38f}) - 0.22f) * radius * 0.25f);
                // The white takes over the alpha of c, so blending changes the colour but not the
                // transparency.
                c = Color::Lerp(c, Color{1, 1, 1, c.a}, 0.55f * g);
            }
            return c.WithAlpha(c.a * coverage);
        });
    });
}

// Uses one signed distance d for both the outline and the border; the fill is shaded by height
// alone.
std::shared_ptr<const Sprite> SpriteFactory::RoundedBox(const RoundedBoxSpec& spec) {
    CheckSize("RoundedBox", spec.width, spec.height);
    Key key("box");
    key.Add(spec.width)
        .Add(spec.height)
        .Add(spec.cornerRadius)
        .Add(spec.color)
        .Add(spec.border)
        .Add(spec.borderColor);
    key.Add(spec.shading).Add(spec.placement);
    return Cached(key, spec.placement, spec.width, spec.height, [&spec](Texture& texture) {
        Vector2 half{static_cast<float>(spec.width) * 0.5f, static_cast<float>(spec.height) * 0.5f};
        // Leaves one texel of margin on each side for the smooth edge. The floor of 0.5 keeps a
        // side of one or two texels from shrinking to nothing.
        Vector2 inner{std::max(0.5f, half.x - 1.0f), std::max(0.5f, half.y - 1.0f)};
        float radius = std::max(0.0f, spec.cornerRadius);
        Shapes::Paint(texture, [&](Vector2 p) {
            float d = Shapes::RoundedBox(p, half, inner, radius);
            float coverage = Shapes::Coverage(d);
            if (coverage <= 0.0f) return Color::Clear();
            float t = p.y / static_cast<float>(spec.height);
            Color c = Color::Lerp(Shapes::Darken(spec.color, 0.3f * spec.shading),
                                  Shapes::Lighten(spec.color, 0.2f * spec.shading), t);
            // Border texels are those no deeper than `border`. With a border of 4, a point at d =
            // -1 gives -(-1 + 4) = -3 and counts as border, while d = -10 gives 6 and keeps the
            // fill.
            if (spec.border > 0.0f)
                c = Color::Lerp(c, spec.borderColor, Shapes::Coverage(-(d + spec.border)));
            return c.WithAlpha(c.a * coverage);
        });
    });
}

// Treats the ring as a circular centre line with half the thickness on either side.
std::shared_ptr<const Sprite> SpriteFactory::Ring(const RingSpec& spec) {
    CheckSize("Ring", spec.size, spec.size);
    Key key("ring");
    key.Add(spec.size).Add(spec.thickness).Add(spec.color).Add(spec.placement);
    return Cached(key, spec.placement, spec.size, spec.size, [&spec](Texture& texture) {
        float half = static_cast<float>(spec.size) * 0.5f;
        float thickness = std::clamp(spec.thickness, 1.0f, half - 1.0f);
        // Places the outer edge one texel inside the texture. Size 128 with thickness 12 gives mid
        // = 57, so the band covers radii 51 to 63.
        float mid = half - 1.0f - thickness * 0.5f;
        Shapes::Paint(texture, [&](Vector2 p) {
            float d = std::fabs(Vector2::Distance(p, {half, half}) - mid) - thickness * 0.5f;
            return spec.color.WithAlpha(spec.color.a * Shapes::Coverage(d));
        });
    });
}

// Builds a polygon whose corners alternate between an outer and an inner radius, then fills it by
// its signed distance.
std::shared_ptr<const Sprite> SpriteFactory::Star(const StarSpec& spec) {
    CheckSize("Star", spec.size, spec.size);
    if (spec.points < 3 || spec.points > 64)
        throw std::invalid_argument("SpriteFactory::Star: points must be 3..64, got " +
                                    std::to_string(spec.points));
    Key key("star");
    key.Add(spec.size)
        .Add(spec.points)
        .Add(spec.innerRatio)
        .Add(spec.color)
        .Add(spec.shading)
        .Add(spec.placement);
    return Cached(key, spec.placement, spec.size, spec.size, [&spec](Texture& texture) {
        float half = static_cast<float>(spec.size) * 0.5f;
        // The lower limit keeps the inner corners away from the centre; a ratio of 1 puts all
        // corners on one circle.
        float outer = half - 1.0f, inner = outer * std::clamp(spec.innerRatio, 0.05f, 1.0f);
        std::vector<Vector2> corners;
        for (int i = 0; i < spec.points * 2; ++i) {
            // Starts straight up and turns counter-clockwise by PI / points. Five points make ten
            // corners 36 degrees apart, with the even ones being the tips.
            float angle =
                Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / static_cast<float>(spec.points);
            float r = i % 2 == 0 ? outer : inner;
            corners.push_back({half + r * std::cos(angle), half + r * std::sin(angle)});
        }
        Shapes::Paint(texture, [&](Vector2 p) {
            float d = Shapes::Polygon(p, corners);
            float coverage = Shapes::Coverage(d);
            if (coverage <= 0.0f) return Color::Clear();
            // Darker towards the tips, lighter in the middle.
            float t = Mathf::Clamp01(Vector2::Distance(p, {half, half}) / outer);
            Color c = Color::Lerp(Shapes::Lighten(spec.color, 0.3f * spec.shading),
                                  Shapes::Darken(spec.color, 0.35f * spec.shading), t);
            return c.WithAlpha(c.a * coverage);
        });
    });
}

std::shared_ptr<const Sprite> SpriteFactory::Icon(const IconSpec& spec) {
    CheckSize("Icon", spec.size, spec.size);
    Key key("icon");
    key.Add(static_cast<int>(spec.shape)).Add(spec.size).Add(spec.color).Add(spec.placement);
    return Cached(key, spec.placement, spec.size, spec.size,
                  [&spec](Texture& texture) { IconPainter::Paint(texture, spec.shape, spec.color); });
}

// Renders the text to a picture of its own, measures the part that has ink and draws that part
// into the square. Going by ink instead of by picture size keeps symbols centred despite uneven
// spacing around them.
std::shared_ptr<const Sprite> SpriteFactory::Glyph(const GlyphSpec& spec) {
    CheckSize("Glyph", spec.size, spec.size);
    Key key("glyph");
    key.Add(spec.text).Add(spec.size).Add(spec.color).Add(spec.bold).Add(spec.placement);
    return Cached(key, spec.placement, spec.size, spec.size, [&spec](Texture& texture) {
        TextStyle style;
        style.fontSize = static_cast<float>(spec.size) * 0.8f;
        style.bold = spec.bold;
        style.color = spec.color;
        style.richText = false;
        auto image = TextRenderer::Render(spec.text, style);
        // Here, and when no texel has ink, the texture is left unpainted, but the sprite is still
        // made and cached.
        if (!image) return;
        // Centre the inked part of the picture in the square, shrinking it when it does not fit.
        int x0 = image->Width(), y0 = image->Height(), x1 = -1, y1 = -1;
        // Collects inclusive bounds. The starting values are inverted, so x1 stays at -1 when
        // nothing is found, and the rectangle below adds 1 to reach the far edge.
        for (int y = 0; y < image->Height(); ++y)
            for (int x = 0; x < image->Width(); ++x)
                if (PixelFormat::A(image->PixelAt(x, y)) != 0) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        if (x1 < 0) return;
        // One texel per unit and a centred pivot make the sprite's local units equal to texels
        // around the middle of the ink.
        Sprite ink(image,
                   Rect::MinMax(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 + 1),
                                static_cast<float>(y1 + 1)),
                   {0.5f, 0.5f}, 1.0f);
        // Leaves a texel free on each side and never enlarges. In a 64 texel square, ink 80 texels
        // wide gets 62 / 80 = 0.775.
        float fit = std::min(
            1.0f, static_cast<float>(spec.size - 2) / static_cast<float>(std::max(x1 - x0, y1 - y0) + 1));
        float half = static_cast<float>(spec.size) * 0.5f;
        RenderTarget target(spec.size, spec.size);
        // The negative y scale turns the sprite's upward axis into the target's downward rows, and
        // the translation puts the pivot in the middle of the square.
        target.DrawSprite(ink, Matrix2D{fit, 0.0f, 0.0f, -fit, half, half});
        SurfaceRenderer::DrawOnto(texture, target.List());
    });
}

std::shared_ptr<const Sprite> SpriteFactory::Gradient(const GradientSpec& spec) {
    CheckSize("Gradient", spec.width, spec.height);
    Key key("gradient");
    key.Add(spec.width).Add(spec.height).Add(spec.from).Add(spec.to).Add(static_cast<int>(spec.direction));
    key.Add(spec.placement);
    return Cached(key, spec.placement, spec.width, spec.height, [&spec](Texture& texture) {
        auto w = static_cast<float>(spec.width), h = static_cast<float>(spec.height);
        Shapes::Paint(texture, [&](Vector2 p) {
            float t = 0.0f;
            switch (spec.direction) {
                case GradientDirection::Vertical:
                    // p.y grows upwards, so the top row gets a t near 0 and with it the `from`
                    // colour.
                    t = 1.0f - p.y / h;
                    break;
                case GradientDirection::Horizontal:
                    t = p.x / w;
                    break;
                case GradientDirection::Radial:
                    // Reaches `to` at half the shorter side: 50 texels from the centre in a
                    // 200x100 picture. Everything further out is clamped to `to`.
                    t = Mathf::Clamp01(Vector2::Distance(p, {w * 0.5f, h * 0.5f}) / (std::min(w, h) * 0.5f));
                    break;
            }
            return Color::Lerp(spec.from, spec.to, t);
        });
    });
}

// Four texels at four per unit make one world unit. The key can be a bare name because size,
// colour and placement are constants.
std::shared_ptr<const Sprite> SpriteFactory::White() {
    SpritePlacement placement{4.0f, {0.5f, 0.5f}};
    return Cached(Key("white"), placement, 4, 4, [](Texture& texture) { texture.Fill(Color::White()); });
}

size_t SpriteFactory::CacheSize() {
    return Cache().size();
}

// Sprites still held elsewhere stay valid through their shared pointers, but the next request for
// the same spec creates a new object.
void SpriteFactory::ClearCache() {
    Cache().clear();
}

}  // namespace engine
