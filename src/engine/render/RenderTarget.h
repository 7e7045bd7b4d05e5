#pragma once

#include <optional>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Matrix2D.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class ScaledSpriteCache;

// Whole-pixel rectangle in target pixels (origin top-left, y down).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int XMax() const { return x + width; }
    int YMax() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersect(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

struct SpriteDrawOptions {
    Color tint = Color::White();
    bool flipX = false;
    bool flipY = false;
    // Scrolls the picture inside the sprite's region, repeating it, in fractions of the region (y up).
    Vector2 textureOffset{};
    // Repeats the picture this many times across the region.
    Vector2 textureScale{1.0f, 1.0f};
};

// One corner of a triangle: a position in target pixels, a texel coordinate, and a straight-alpha colour.
struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White();
};

// Software drawing onto a picture of pixels (premultiplied ARGB, origin top-left, y down).
// Everything it draws is clipped to the clip rectangle; the backends show or save its picture. Drawing marks
// the picture changed (Texture::Invalidate), so it can itself be drawn from as a texture.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    // Draws into an existing picture, shared with the caller.
    explicit RenderTarget(std::shared_ptr<Texture> pixels);
    ~RenderTarget();
    RenderTarget(RenderTarget&&) noexcept;
    RenderTarget& operator=(RenderTarget&&) noexcept;

    int Width() const { return _pixels->Width(); }
    int Height() const { return _pixels->Height(); }
    const Texture& Pixels() const { return *_pixels; }
    Texture& Pixels() { return *_pixels; }
    // Reallocates the picture (cleared to black) when the size differs.
    void Resize(int width, int height);

    // Limits drawing to a rectangle (it is intersected with the picture); nullopt draws everywhere.
    void SetClip(std::optional<PixelRect> clip);
    PixelRect Clip() const { return _clip; }

    // Replaces the pixels inside the clip rectangle.
    void Clear(Color color);
    // Blends a solid rectangle.
    void FillRect(const PixelRect& rect, Color color);

    // Draws a sprite given the mapping from its local space (world units, y up, origin at the pivot) to
    // pixels.
    void DrawSprite(const Sprite& sprite, const Matrix2D& localToPixels,
                    const SpriteDrawOptions& options = {});
    // Blends a picture at whole-pixel position (x, y) at its own size, tinted.
    void DrawImage(const Texture& image, int x, int y, Color tint = Color::White());
    // Draws triangles (each three vertices), coloured by the vertices and, when given, textured.
    // With `repeat` the texel coordinates wrap around the texture; otherwise they clamp to its edge.
    void DrawTriangles(std::span<const Vertex> vertices, const Texture* texture = nullptr,
                       bool repeat = false);

    // Keeps resampled copies (up to `budgetPixels` in all) of sprites drawn unrotated, so one drawn at the
    // same size every frame is filtered only once; such sprites land on whole pixels. 0 switches the cache
    // off.
    void EnableSpriteCache(size_t budgetPixels);

private:
    void BlitRegion(const Texture& image, const PixelRect& source, int x, int y, Color tint);
    // The fast ways for unrotated sprites; false when the filtered path must draw.
    bool DrawUnrotated(const Texture& texture, const Rect& region, const Matrix2D& texelToPixels, Color tint);

    std::shared_ptr<Texture> _pixels;
    PixelRect _clip;
    std::unique_ptr<ScaledSpriteCache> _spriteCache;
};

}  // namespace engine
