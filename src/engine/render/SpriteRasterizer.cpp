/*
 * Draws a textured quad by walking target rows and mapping pixels back to texels. Draw works out
 * the touched rows, picks a mip level and prepares two matrices: one tells where a pixel falls in
 * the quad, the other which texel to sample. RunSpriteSpans then solves for the covered stretch of
 * each row and steps through it in fixed point. The two mappings are separate because scrolling
 * and repeating change what is sampled but not which pixels are covered.
 */
#include "engine/render/SpriteRasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/PixelFormat.h"
#include "engine/render/Sampling.h"

namespace engine::SpriteRasterizer {

namespace pf = PixelFormat;

namespace {

// Pixels whose centre x + 0.5 satisfies lo <= x + 0.5 < hi.
void CentreRange(float lo, float hi, int& first, int& end) {
    // For lo = 2.3 and hi = 5.5 this gives first = 2 and end = 5, the centres 2.5, 3.5 and 4.5. A
    // centre exactly on hi belongs to the span that starts there, so adjoining spans do not blend
    // it twice.
    first = static_cast<int>(std::ceil(lo - 0.5f));
    end = static_cast<int>(std::ceil(hi - 0.5f));
}

// Narrows [lo, hi) to the x where 0 <= start + slope * x < limit.
bool NarrowToBand(float start, float slope, float limit, float& lo, float& hi) {
    // With almost no slope the value is the same along the whole row, so the row is entirely in or
    // out and the division below is avoided.
    if (std::fabs(slope) < 1e-9f) return start >= 0.0f && start < limit;
    // A negative slope swaps the two crossings, hence the min and max. Start 10, slope -2 and
    // limit 8 give crossings at 5 and 1, so the band is 1 to 5.
    float x1 = -start / slope, x2 = (limit - start) / slope;
    lo = std::max(lo, std::min(x1, x2));
    hi = std::min(hi, std::max(x1, x2));
    return lo < hi;
}

// What stays constant over all rows of one draw.
struct SpriteSpanJob {
    Sampling::Area area;
    Matrix2D pixelToExtent;  // pixel -> texel of the sprite's quad, to find where it covers
    Matrix2D pixelToSample;  // pixel -> 16.16-ready sample coordinate (after scroll and repeat)
    pf::Tint tint;
};

template <bool Repeat, bool Tinted>
void RunSpriteSpans(Texture& target, const PixelRect& clip, int rowFirst, int rowEnd,
                    const SpriteSpanJob& job, float extentW, float extentH) {
    uint32_t* pixels = target.Pixels();
    const int stride = target.Width();
    const Matrix2D& e = job.pixelToExtent;
    const Matrix2D& s = job.pixelToSample;
    // A step of one pixel to the right changes the sample position by the same amount everywhere,
    // because the mapping is affine.
    const int64_t du = Sampling::ToFixed(s.a), dv = Sampling::ToFixed(s.b);
    for (int py = rowFirst; py < rowEnd; ++py) {
        float cy = static_cast<float>(py) + 0.5f;
        float lo = static_cast<float>(clip.x), hi = static_cast<float>(clip.XMax());
        // For a fixed row both quad coordinates are linear in x, so intersecting two bands finds
        // the covered span even when the quad is rotated or skewed.
        if (!NarrowToBand(e.c * cy + e.tx, e.a, extentW, lo, hi)) continue;
        if (!NarrowToBand(e.d * cy + e.ty, e.b, extentH, lo, hi)) continue;
        int first, end;
        CentreRange(lo, hi, first, end);
        // The span was computed in floats; the integer limits keep the unchecked writes below
        // within the clip.
        first = std::max(first, clip.x);
        end = std::min(end, clip.XMax());
        if (first >= end) continue;
        float cx = static_cast<float>(first) + 0.5f;
        int64_t u = Sampling::ToFixed(s.a * cx + s.c * cy + s.tx);
        int64_t v = Sampling::ToFixed(s.b * cx + s.d * cy + s.ty);
        uint32_t* dst = pixels + static_cast<ptrdiff_t>(py) * stride;
        // Where all four texels of every sample lie inside the area, the fetch needs no clamping. The margin
        // covers the drift of the fixed-point steps along a row.
        int insideFirst = end, insideEnd = end;
        if constexpr (!Repeat) {
            constexpr float Margin = 0.05f;
            float ilo = lo, ihi = hi;
            float w = static_cast<float>(job.area.width), h = static_cast<float>(job.area.height);
            // The filter reads the texels on both sides of u - 0.5. In an area 16 wide, the margin
            // leaves samples from 0.55 to 15.45.
            if (NarrowToBand(s.c * cy + s.tx - 0.5f - Margin, s.a, w - 1.0f - 2.0f * Margin, ilo, ihi) &&
                NarrowToBand(s.d * cy + s.ty - 0.5f - Margin, s.b, h - 1.0f - 2.0f * Margin, ilo, ihi)) {
                CentreRange(ilo, ihi, insideFirst, insideEnd);
                insideFirst = std::clamp(insideFirst, first, end);
                insideEnd = std::clamp(insideEnd, insideFirst, end);
            }
        }
        auto blend = [&](int px, uint32_t c) {
            if constexpr (Tinted) c = job.tint.Apply(c);
            // A fully zero pixel would leave the target unchanged, so the read and write are
            // skipped.
            if (c != 0u) dst[px] = pf::Over(c, dst[px]);
        };
        // The three loops continue the same px, u and v. When no inner stretch was found,
        // insideFirst equals end and the first loop handles the entire span.
        int px = first;
        for (; px < insideFirst; ++px, u += du, v += dv) blend(px, job.area.Bilinear<Repeat>(u, v));
        for (; px < insideEnd; ++px, u += du, v += dv) blend(px, job.area.BilinearInside(u, v));
        for (; px < end; ++px, u += du, v += dv) blend(px, job.area.Bilinear<Repeat>(u, v));
    }
}

}  // namespace

void Draw(Texture& target, const PixelRect& clip, const Texture& texture, const Rect& region,
          const Matrix2D& texelToPixels, Color tint, Vector2 offset, Vector2 scale) {
    float det = texelToPixels.a * texelToPixels.d - texelToPixels.b * texelToPixels.c;
    // A collapsed mapping covers no area and has no inverse. The negated test also catches a NaN
    // determinant.
    if (!(std::fabs(det) > 1e-12f) || clip.IsEmpty()) return;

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
    // The rows may be a little too many; NarrowToBand discards those that miss the quad.
    int rowFirst = std::max(clip.y, static_cast<int>(std::floor(minY)));
    int rowEnd = std::min(clip.YMax(), static_cast<int>(std::ceil(maxY)) + 1);
    if (rowFirst >= rowEnd) return;

    // Strong minification reads a smaller copy so that the picture does not sparkle.
    const Texture& full = texture;
    // The determinant is the pixel area of one texel, so this is the average scale. Drawing at 0.2
    // gives 5 texels per pixel, halved to 2.5 and 1.25, which selects level 2.
    float texelsPerPixel = std::sqrt(1.0f / std::fabs(det));
    int level = 0;
    while (texelsPerPixel >= 2.0f && level < 8) {
        texelsPerPixel *= 0.5f;
        ++level;
    }
    const Texture& tex = full.MipLevel(level);
    // Measured from the real sizes, since the sides of a smaller level need not be exact halves.
    float fx = static_cast<float>(tex.Width()) / static_cast<float>(full.Width());
    float fy = static_cast<float>(tex.Height()) / static_cast<float>(full.Height());

    SpriteSpanJob job;
    job.area.pixels = tex.Pixels();
    job.area.stride = tex.Width();
    job.area.x = std::clamp(static_cast<int>(std::lround(region.x * fx)), 0, tex.Width() - 1);
    job.area.y = std::clamp(static_cast<int>(std::lround(region.y * fy)), 0, tex.Height() - 1);
    // Small regions keep at least one texel: a width of 5 at fx = 0.25 is 1.25 and rounds to 1.
    job.area.width =
        std::clamp(static_cast<int>(std::lround(region.width * fx)), 1, tex.Width() - job.area.x);
    job.area.height =
        std::clamp(static_cast<int>(std::lround(region.height * fy)), 1, tex.Height() - job.area.y);
    job.pixelToExtent = texelToPixels.Inverse();
    job.tint = pf::Tint::From(tint);

    // Sample = extent scaled by the repeat count, moved by the scroll, in texels of the chosen level.
    bool repeat = offset != Vector2{} || scale != Vector2{1.0f, 1.0f};
    // Whole repeats look the same, so only the fraction is kept: 2.25 becomes 0.25 and -0.25
    // becomes 0.75.
    float offsetU = offset.x - std::floor(offset.x);
    float offsetV = offset.y - std::floor(offset.y);
    float areaW = static_cast<float>(job.area.width), areaH = static_cast<float>(job.area.height);
    // The v offset is subtracted because texel rows count downwards.
    Matrix2D extentToSample{areaW / region.width * scale.x,
                            0.0f,
                            0.0f,
                            areaH / region.height * scale.y,
                            offsetU * areaW,
                            -offsetV * areaH};
    job.pixelToSample = extentToSample * job.pixelToExtent;

    bool tinted = !job.tint.IsWhite();
    // Both flags are fixed for the draw, so they are chosen here once instead of being tested for
    // each pixel.
    if (repeat) {
        if (tinted)
            RunSpriteSpans<true, true>(target, clip, rowFirst, rowEnd, job, region.width, region.height);
        else
            RunSpriteSpans<true, false>(target, clip, rowFirst, rowEnd, job, region.width, region.height);
    } else {
        if (tinted)
            RunSpriteSpans<false, true>(target, clip, rowFirst, rowEnd, job, region.width, region.height);
        else
            RunSpriteSpans<false, false>(target, clip, rowFirst, rowEnd, job, region.width, region.height);
    }
}

}  // namespace engine::SpriteRasterizer
