#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/render/PixelFormat.h"
#include "engine/render/ScaledSpriteCache.h"
#include "engine/render/SpriteRasterizer.h"
#include "engine/render/TriangleRasterizer.h"

namespace engine {

namespace pf = PixelFormat;

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

RenderTarget::RenderTarget(int width, int height) : RenderTarget(std::make_shared<Texture>(width, height)) {}

RenderTarget::RenderTarget(std::shared_ptr<Texture> pixels)
    : _pixels(std::move(pixels)), _clip{0, 0, _pixels->Width(), _pixels->Height()} {}

RenderTarget::~RenderTarget() = default;
RenderTarget::RenderTarget(RenderTarget&&) noexcept = default;
RenderTarget& RenderTarget::operator=(RenderTarget&&) noexcept = default;

void RenderTarget::Resize(int width, int height) {
    if (width == Width() && height == Height()) return;
    _pixels = std::make_shared<Texture>(width, height);
    _pixels->Fill(Color::Black());
    _clip = {0, 0, Width(), Height()};
}

void RenderTarget::SetClip(std::optional<PixelRect> clip) {
    PixelRect whole{0, 0, Width(), Height()};
    _clip = clip ? clip->Intersect(whole) : whole;
}

void RenderTarget::Clear(Color color) {
    uint32_t p = pf::FromColor(color);
    for (int y = _clip.y; y < _clip.YMax(); ++y) {
        uint32_t* row = _pixels->Pixels() + static_cast<ptrdiff_t>(y) * Width();
        std::fill(row + _clip.x, row + _clip.XMax(), p);
    }
    _pixels->Invalidate();
}

void RenderTarget::FillRect(const PixelRect& rect, Color color) {
    PixelRect r = rect.Intersect(_clip);
    uint32_t p = pf::FromColor(color);
    if (r.IsEmpty() || p == 0u) return;
    for (int y = r.y; y < r.YMax(); ++y) {
        uint32_t* row = _pixels->Pixels() + static_cast<ptrdiff_t>(y) * Width();
        for (int x = r.x; x < r.XMax(); ++x) row[x] = pf::Over(p, row[x]);
    }
    _pixels->Invalidate();
}

void RenderTarget::DrawImage(const Texture& image, int x, int y, Color tint) {
    BlitRegion(image, {0, 0, image.Width(), image.Height()}, x, y, tint);
}

void RenderTarget::BlitRegion(const Texture& image, const PixelRect& source, int x, int y, Color tint) {
    PixelRect r = PixelRect{x, y, source.width, source.height}.Intersect(_clip);
    if (r.IsEmpty()) return;
    pf::Tint t = pf::Tint::From(tint);
    bool white = t.IsWhite();
    // Opaque pictures untinted cover what is under them: rows are copied.
    const bool copy = white && !image.HasTransparency();
    for (int py = r.y; py < r.YMax(); ++py) {
        uint32_t* dst = _pixels->Pixels() + static_cast<ptrdiff_t>(py) * Width();
        const uint32_t* src =
            image.Pixels() + static_cast<ptrdiff_t>(py - y + source.y) * image.Width() + source.x - x;
        if (copy) {
            std::copy(src + r.x, src + r.XMax(), dst + r.x);
            continue;
        }
        for (int px = r.x; px < r.XMax(); ++px) {
            uint32_t c = white ? src[px] : t.Apply(src[px]);
            if (c != 0u) dst[px] = pf::Over(c, dst[px]);
        }
    }
    _pixels->Invalidate();
}

void RenderTarget::EnableSpriteCache(size_t budgetPixels) {
    _spriteCache = budgetPixels > 0 ? std::make_unique<ScaledSpriteCache>(budgetPixels) : nullptr;
}

void RenderTarget::DrawSprite(const Sprite& sprite, const Matrix2D& localToPixels,
                              const SpriteDrawOptions& options) {
    if (options.tint.a <= 0.0f || _clip.IsEmpty()) return;
    const Rect& region = sprite.TextureRect();
    Vector2 pivot = sprite.PivotPixels();
    float sx = (options.flipX ? -1.0f : 1.0f) / sprite.PixelsPerUnit();
    float sy = (options.flipY ? -1.0f : 1.0f) / sprite.PixelsPerUnit();
    // Texel of the region (v down from its top) -> local units (y up, origin at the pivot).
    Matrix2D texelToLocal{sx, 0.0f, 0.0f, -sy, -pivot.x * sx, (region.height - pivot.y) * sy};
    Matrix2D texelToPixels = localToPixels * texelToLocal;
    bool repeat = options.textureOffset != Vector2{} || options.textureScale != Vector2{1.0f, 1.0f};
    if (!repeat && DrawUnrotated(*sprite.GetTexture(), region, texelToPixels, options.tint)) return;
    SpriteRasterizer::Draw(*_pixels, _clip, *sprite.GetTexture(), region, texelToPixels, options.tint,
                           options.textureOffset, options.textureScale);
    _pixels->Invalidate();
}

bool RenderTarget::DrawUnrotated(const Texture& texture, const Rect& region, const Matrix2D& m, Color tint) {
    // Only whole-texel regions without rotation or shear, scaled to whole pixels.
    if (std::fabs(m.b) > 1e-4f * std::fabs(m.a) || std::fabs(m.c) > 1e-4f * std::fabs(m.d)) return false;
    PixelRect source{static_cast<int>(region.x), static_cast<int>(region.y), static_cast<int>(region.width),
                     static_cast<int>(region.height)};
    if (static_cast<float>(source.x) != region.x || static_cast<float>(source.y) != region.y ||
        static_cast<float>(source.width) != region.width ||
        static_cast<float>(source.height) != region.height)
        return false;
    float left = std::min(m.tx, m.tx + m.a * region.width), top = std::min(m.ty, m.ty + m.d * region.height);
    int width = static_cast<int>(std::lround(std::fabs(m.a) * region.width));
    int height = static_cast<int>(std::lround(std::fabs(m.d) * region.height));
    int x = static_cast<int>(std::lround(left)), y = static_cast<int>(std::lround(top));
    bool flipX = m.a < 0.0f, flipY = m.d < 0.0f;
    if (width < 1 || height < 1) return false;
    // At its own size, on whole pixels: no filtering at all.
    if (width == source.width && height == source.height && !flipX && !flipY &&
        std::fabs(left - static_cast<float>(x)) < 0.01f && std::fabs(top - static_cast<float>(y)) < 0.01f) {
        BlitRegion(texture, source, x, y, tint);
        return true;
    }
    if (!_spriteCache ||
        static_cast<size_t>(width) * static_cast<size_t>(height) > _spriteCache->Budget() / 2)
        return false;
    ScaledSpriteCache::Key key{texture.Id(), texture.Version(),
                               source.x,     source.y,
                               source.width, source.height,
                               width,        height,
                               flipX,        flipY};
    const Texture& scaled = _spriteCache->Get(key, [&] {
        auto image = std::make_unique<Texture>(width, height);
        float fx = static_cast<float>(width) / region.width, fy = static_cast<float>(height) / region.height;
        Matrix2D fit{flipX ? -fx : fx,
                     0.0f,
                     0.0f,
                     flipY ? -fy : fy,
                     flipX ? static_cast<float>(width) : 0.0f,
                     flipY ? static_cast<float>(height) : 0.0f};
        SpriteRasterizer::Draw(*image, {0, 0, width, height}, texture, region, fit, Color::White());
        return image;
    });
    DrawImage(scaled, x, y, tint);
    return true;
}

void RenderTarget::DrawTriangles(std::span<const Vertex> vertices, const Texture* texture, bool repeat) {
    TriangleRasterizer::Draw(*_pixels, _clip, vertices, texture, repeat);
    _pixels->Invalidate();
}

}  // namespace engine
