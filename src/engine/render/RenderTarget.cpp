#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/render/PixelFormat.h"
#include "engine/render/Sampling.h"

namespace engine {

namespace pf = PixelFormat;

namespace {

constexpr float Fixed = 65536.0f;

int64_t ToFixed(float v) { return static_cast<int64_t>(std::llround(static_cast<double>(v) * Fixed)); }

// Pixels whose centre x + 0.5 satisfies lo <= x + 0.5 < hi.
void CentreRange(float lo, float hi, int& first, int& end) {
    first = static_cast<int>(std::ceil(lo - 0.5f));
    end = static_cast<int>(std::ceil(hi - 0.5f));
}

// Narrows [lo, hi) to the x where 0 <= start + slope * x < limit.
bool NarrowToBand(float start, float slope, float limit, float& lo, float& hi) {
    if (std::fabs(slope) < 1e-9f) return start >= 0.0f && start < limit;
    float x1 = -start / slope, x2 = (limit - start) / slope;
    lo = std::max(lo, std::min(x1, x2));
    hi = std::min(hi, std::max(x1, x2));
    return lo < hi;
}

struct SpriteSpanJob {
    Sampling::Area area;
    Matrix2D pixelToExtent;  // pixel -> texel of the sprite's quad, to find where it covers
    Matrix2D pixelToSample;  // pixel -> 16.16-ready sample coordinate (after scroll and repeat)
    pf::Tint tint;
};

template <bool Repeat, bool Tinted>
void RunSpriteSpans(Texture& target, const PixelRect& clip, int rowFirst, int rowEnd, const SpriteSpanJob& job,
                    float extentW, float extentH) {
    uint32_t* pixels = target.Pixels();
    const int stride = target.Width();
    const Matrix2D& e = job.pixelToExtent;
    const Matrix2D& s = job.pixelToSample;
    const int64_t du = ToFixed(s.a), dv = ToFixed(s.b);
    for (int py = rowFirst; py < rowEnd; ++py) {
        float cy = static_cast<float>(py) + 0.5f;
        float lo = static_cast<float>(clip.x), hi = static_cast<float>(clip.XMax());
        if (!NarrowToBand(e.c * cy + e.tx, e.a, extentW, lo, hi)) continue;
        if (!NarrowToBand(e.d * cy + e.ty, e.b, extentH, lo, hi)) continue;
        int first, end;
        CentreRange(lo, hi, first, end);
        first = std::max(first, clip.x);
        end = std::min(end, clip.XMax());
        if (first >= end) continue;
        float cx = static_cast<float>(first) + 0.5f;
        int64_t u = ToFixed(s.a * cx + s.c * cy + s.tx);
        int64_t v = ToFixed(s.b * cx + s.d * cy + s.ty);
        uint32_t* dst = pixels + static_cast<ptrdiff_t>(py) * stride;
        for (int px = first; px < end; ++px, u += du, v += dv) {
            uint32_t c = job.area.Bilinear<Repeat>(u, v);
            if constexpr (Tinted) c = job.tint.Apply(c);
            if (c != 0u) dst[px] = pf::Over(c, dst[px]);
        }
    }
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

RenderTarget::RenderTarget(int width, int height) : RenderTarget(std::make_shared<Texture>(width, height)) {}

RenderTarget::RenderTarget(std::shared_ptr<Texture> pixels)
    : _pixels(std::move(pixels)), _clip{0, 0, _pixels->Width(), _pixels->Height()} {}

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
}

void RenderTarget::DrawImage(const Texture& image, int x, int y, Color tint) {
    PixelRect r = PixelRect{x, y, image.Width(), image.Height()}.Intersect(_clip);
    if (r.IsEmpty()) return;
    pf::Tint t = pf::Tint::From(tint);
    bool white = t.IsWhite();
    for (int py = r.y; py < r.YMax(); ++py) {
        uint32_t* dst = _pixels->Pixels() + static_cast<ptrdiff_t>(py) * Width();
        const uint32_t* src = image.Pixels() + static_cast<ptrdiff_t>(py - y) * image.Width() - x;
        for (int px = r.x; px < r.XMax(); ++px) {
            uint32_t c = white ? src[px] : t.Apply(src[px]);
            if (c != 0u) dst[px] = pf::Over(c, dst[px]);
        }
    }
}

void RenderTarget::DrawSprite(const Sprite& sprite, const Matrix2D& localToPixels, const SpriteDrawOptions& options) {
    if (options.tint.a <= 0.0f || _clip.IsEmpty()) return;
    const Rect& region = sprite.TextureRect();
    Vector2 pivot = sprite.PivotPixels();
    float sx = (options.flipX ? -1.0f : 1.0f) / sprite.PixelsPerUnit();
    float sy = (options.flipY ? -1.0f : 1.0f) / sprite.PixelsPerUnit();
    // Texel of the region (v down from its top) -> local units (y up, origin at the pivot).
    Matrix2D texelToLocal{sx, 0.0f, 0.0f, -sy, -pivot.x * sx, (region.height - pivot.y) * sy};
    Matrix2D texelToPixels = localToPixels * texelToLocal;
    float det = texelToPixels.a * texelToPixels.d - texelToPixels.b * texelToPixels.c;
    if (!(std::fabs(det) > 1e-12f)) return;

    // Rows the quad can touch.
    Vector2 corners[4] = {texelToPixels.MultiplyPoint({0.0f, 0.0f}),
                          texelToPixels.MultiplyPoint({region.width, 0.0f}),
                          texelToPixels.MultiplyPoint({0.0f, region.height}),
                          texelToPixels.MultiplyPoint({region.width, region.height})};
    float minY = std::numeric_limits<float>::max(), maxY = std::numeric_limits<float>::lowest();
    for (const Vector2& c : corners) {
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    int rowFirst = std::max(_clip.y, static_cast<int>(std::floor(minY)));
    int rowEnd = std::min(_clip.YMax(), static_cast<int>(std::ceil(maxY)) + 1);
    if (rowFirst >= rowEnd) return;

    // Strong minification reads a smaller copy so that the picture does not sparkle.
    const Texture& full = *sprite.GetTexture();
    float texelsPerPixel = std::sqrt(1.0f / std::fabs(det));
    int level = 0;
    while (texelsPerPixel >= 2.0f && level < 8) {
        texelsPerPixel *= 0.5f;
        ++level;
    }
    const Texture& tex = full.MipLevel(level);
    float fx = static_cast<float>(tex.Width()) / static_cast<float>(full.Width());
    float fy = static_cast<float>(tex.Height()) / static_cast<float>(full.Height());

    SpriteSpanJob job;
    job.area.pixels = tex.Pixels();
    job.area.stride = tex.Width();
    job.area.x = std::clamp(static_cast<int>(std::lround(region.x * fx)), 0, tex.Width() - 1);
    job.area.y = std::clamp(static_cast<int>(std::lround(region.y * fy)), 0, tex.Height() - 1);
    job.area.width = std::clamp(static_cast<int>(std::lround(region.width * fx)), 1, tex.Width() - job.area.x);
    job.area.height = std::clamp(static_cast<int>(std::lround(region.height * fy)), 1, tex.Height() - job.area.y);
    job.pixelToExtent = texelToPixels.Inverse();
    job.tint = pf::Tint::From(options.tint);

    // Sample = extent scaled by the repeat count, moved by the scroll, in texels of the chosen level.
    bool repeat = options.textureOffset != Vector2{} || options.textureScale != Vector2{1.0f, 1.0f};
    float offsetU = options.textureOffset.x - std::floor(options.textureOffset.x);
    float offsetV = options.textureOffset.y - std::floor(options.textureOffset.y);
    float areaW = static_cast<float>(job.area.width), areaH = static_cast<float>(job.area.height);
    Matrix2D extentToSample{areaW / region.width * options.textureScale.x, 0.0f, 0.0f,
                            areaH / region.height * options.textureScale.y, offsetU * areaW, -offsetV * areaH};
    job.pixelToSample = extentToSample * job.pixelToExtent;

    bool tinted = !job.tint.IsWhite();
    if (repeat) {
        if (tinted) RunSpriteSpans<true, true>(*_pixels, _clip, rowFirst, rowEnd, job, region.width, region.height);
        else RunSpriteSpans<true, false>(*_pixels, _clip, rowFirst, rowEnd, job, region.width, region.height);
    } else {
        if (tinted) RunSpriteSpans<false, true>(*_pixels, _clip, rowFirst, rowEnd, job, region.width, region.height);
        else RunSpriteSpans<false, false>(*_pixels, _clip, rowFirst, rowEnd, job, region.width, region.height);
    }
}

void RenderTarget::DrawTriangles(std::span<const Vertex> vertices, const Texture* texture, bool repeat) {
    Sampling::Area area{};
    if (texture != nullptr) area = {texture->Pixels(), texture->Width(), 0, 0, texture->Width(), texture->Height()};
    uint32_t* pixels = _pixels->Pixels();
    const int stride = Width();
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vertex* v[3] = {&vertices[i], &vertices[i + 1], &vertices[i + 2]};
        auto edge = [](Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        float area2 = edge(v[0]->position, v[1]->position, v[2]->position);
        if (std::fabs(area2) < 1e-6f) continue;
        if (area2 < 0.0f) {
            std::swap(v[1], v[2]);
            area2 = -area2;
        }
        float minX = std::min({v[0]->position.x, v[1]->position.x, v[2]->position.x});
        float maxX = std::max({v[0]->position.x, v[1]->position.x, v[2]->position.x});
        float minY = std::min({v[0]->position.y, v[1]->position.y, v[2]->position.y});
        float maxY = std::max({v[0]->position.y, v[1]->position.y, v[2]->position.y});
        int x0 = std::max(_clip.x, static_cast<int>(std::floor(minX)));
        int x1 = std::min(_clip.XMax(), static_cast<int>(std::ceil(maxX)) + 1);
        int y0 = std::max(_clip.y, static_cast<int>(std::floor(minY)));
        int y1 = std::min(_clip.YMax(), static_cast<int>(std::ceil(maxY)) + 1);
        if (x0 >= x1 || y0 >= y1) continue;

        // Premultiplied vertex colours in 0..255 so the interpolation needs no per-pixel multiply by alpha.
        float col[3][4];
        for (int k = 0; k < 3; ++k) {
            Color c = v[k]->color;
            float a = std::clamp(c.a, 0.0f, 1.0f);
            col[k][0] = a * 255.0f;
            col[k][1] = std::clamp(c.r, 0.0f, 1.0f) * a * 255.0f;
            col[k][2] = std::clamp(c.g, 0.0f, 1.0f) * a * 255.0f;
            col[k][3] = std::clamp(c.b, 0.0f, 1.0f) * a * 255.0f;
        }
        // Top-left rule: a pixel centre exactly on an edge shared by two triangles is drawn once.
        auto isTopLeft = [](Vector2 a, Vector2 b) { return (a.y == b.y && b.x < a.x) || b.y < a.y; };
        const bool topLeft[3] = {isTopLeft(v[1]->position, v[2]->position), isTopLeft(v[2]->position, v[0]->position),
                                 isTopLeft(v[0]->position, v[1]->position)};
        auto covers = [&](const float w[3]) {
            for (int k = 0; k < 3; ++k)
                if (w[k] < 0.0f || (w[k] == 0.0f && !topLeft[k])) return false;
            return true;
        };
        float inv = 1.0f / area2;
        for (int py = y0; py < y1; ++py) {
            uint32_t* row = pixels + static_cast<ptrdiff_t>(py) * stride;
            for (int px = x0; px < x1; ++px) {
                Vector2 p{static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f};
                float w[3] = {edge(v[1]->position, v[2]->position, p), edge(v[2]->position, v[0]->position, p),
                              edge(v[0]->position, v[1]->position, p)};
                if (!covers(w)) continue;
                for (float& wk : w) wk *= inv;
                uint32_t ch[4];
                for (int k = 0; k < 4; ++k)
                    ch[k] = static_cast<uint32_t>(w[0] * col[0][k] + w[1] * col[1][k] + w[2] * col[2][k] + 0.5f);
                uint32_t c = pf::Pack(ch[0], ch[1], ch[2], ch[3]);
                if (texture != nullptr) {
                    int64_t u = ToFixed(w[0] * v[0]->uv.x + w[1] * v[1]->uv.x + w[2] * v[2]->uv.x);
                    int64_t t = ToFixed(w[0] * v[0]->uv.y + w[1] * v[1]->uv.y + w[2] * v[2]->uv.y);
                    uint32_t texel = repeat ? area.Bilinear<true>(u, t) : area.Bilinear<false>(u, t);
                    // The interpolated colour is premultiplied, which is exactly a tint.
                    c = pf::Tint{ch[0], ch[1], ch[2], ch[3]}.Apply(texel);
                }
                if (c != 0u) row[px] = pf::Over(c, row[px]);
            }
        }
    }
}

}  // namespace engine
