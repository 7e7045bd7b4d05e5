#pragma once

#include <cstdint>

#include "engine/render/PixelFormat.h"
#include "engine/render/Texture.h"

// Texel fetches used by the rasterisers' inner loops; header-only so they inline.
namespace engine::Sampling {

// Blend of two pixels with weight f/256 on the second, two channels at a time.
inline uint32_t Lerp(uint32_t p, uint32_t q, uint32_t f) {
    uint32_t nf = 256u - f;
    uint32_t rb = (((p & 0x00FF00FFu) * nf + (q & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    uint32_t ag = (((p >> 8) & 0x00FF00FFu) * nf + ((q >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

inline int Wrap(int i, int n) {
    int m = i % n;
    return m < 0 ? m + n : m;
}

inline int ClampIndex(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }

// A rectangle of texels of one texture, read with bilinear filtering.
// Coordinates are 16.16 fixed point relative to the area's top-left corner, texel centres at +0.5.
struct Area {
    const uint32_t* pixels;
    int stride;
    int x, y, width, height;

    template <bool Repeat>
    uint32_t Bilinear(int64_t u, int64_t v) const {
        int64_t su = u - 32768, sv = v - 32768;
        int x0 = static_cast<int>(su >> 16), y0 = static_cast<int>(sv >> 16);
        auto fx = static_cast<uint32_t>((su >> 8) & 0xFF), fy = static_cast<uint32_t>((sv >> 8) & 0xFF);
        int x1, y1;
        if constexpr (Repeat) {
            x0 = Wrap(x0, width);
            y0 = Wrap(y0, height);
            x1 = x0 + 1 == width ? 0 : x0 + 1;
            y1 = y0 + 1 == height ? 0 : y0 + 1;
        } else {
            x1 = ClampIndex(x0 + 1, width);
            y1 = ClampIndex(y0 + 1, height);
            x0 = ClampIndex(x0, width);
            y0 = ClampIndex(y0, height);
        }
        const uint32_t* row0 = pixels + static_cast<ptrdiff_t>(y + y0) * stride + x;
        const uint32_t* row1 = pixels + static_cast<ptrdiff_t>(y + y1) * stride + x;
        return Lerp(Lerp(row0[x0], row0[x1], fx), Lerp(row1[x0], row1[x1], fx), fy);
    }
};

}  // namespace engine::Sampling
