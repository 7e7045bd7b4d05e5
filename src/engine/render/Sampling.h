#pragma once

#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/PixelFormat.h"
#include "engine/render/Texture.h"

// Texel fetches used by the rasterisers' inner loops; header-only so they inline.
namespace engine::Sampling {

// 16.16 fixed point, rounded.
inline int64_t ToFixed(float v) {
    return static_cast<int64_t>(std::llround(static_cast<double>(v) * 65536.0));
}

// Bilinear blend of four pixels with weights fx/256 towards the right and fy/256 towards the bottom.
inline uint32_t Blend4(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy);

// Blend of two pixels with weight f/256 on the second, two channels at a time.
inline uint32_t Lerp(uint32_t p, uint32_t q, uint32_t f) {
    uint32_t nf = 256u - f;
    uint32_t rb = (((p & 0x00FF00FFu) * nf + (q & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    uint32_t ag = (((p >> 8) & 0x00FF00FFu) * nf + ((q >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

#if defined(__SSE2__)
// The bilinear blend of two texel pairs given as the low 64 bits of `top` and `bottom` (left texel first).
inline uint32_t BlendPairs(__m128i top, __m128i bottom, uint32_t fx, uint32_t fy) {
    // Each texel's four channels as 16-bit lanes; products stay below 255 * 256.
    const __m128i zero = _mm_setzero_si128();
    top = _mm_unpacklo_epi8(top, zero);
    bottom = _mm_unpacklo_epi8(bottom, zero);
    __m128i column =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(256 - fy))),
                                     _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(fy)))),
                       8);
    __m128i right = _mm_srli_si128(column, 8);
    __m128i mixed =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(column, _mm_set1_epi16(static_cast<short>(256 - fx))),
                                     _mm_mullo_epi16(right, _mm_set1_epi16(static_cast<short>(fx)))),
                       8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
}

inline uint32_t Blend4(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy) {
    return BlendPairs(_mm_cvtsi64_si128(static_cast<int64_t>((uint64_t{p10} << 32) | p00)),
                      _mm_cvtsi64_si128(static_cast<int64_t>((uint64_t{p11} << 32) | p01)), fx, fy);
}
#else
inline uint32_t Blend4(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy) {
    return Lerp(Lerp(p00, p10, fx), Lerp(p01, p11, fx), fy);
}
#endif

inline int Wrap(int i, int n) {
    int m = i % n;
    return m < 0 ? m + n : m;
}

inline int ClampIndex(int i, int n) {
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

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
        uint32_t p00 = row0[x0], p10 = row0[x1], p01 = row1[x0], p11 = row1[x1];
        // Clear margins and flat areas are common in drawn art; they need no filtering.
        if ((p00 | p10 | p01 | p11) == 0u) return 0u;
        if (p00 == p10 && p00 == p01 && p00 == p11) return p00;
        return Blend4(p00, p10, p01, p11, fx, fy);
    }

    // Bilinear for a sample whose four texels all lie inside the area (no clamping or wrapping needed).
    uint32_t BilinearInside(int64_t u, int64_t v) const {
        int64_t su = u - 32768, sv = v - 32768;
        auto fx = static_cast<uint32_t>((su >> 8) & 0xFF), fy = static_cast<uint32_t>((sv >> 8) & 0xFF);
        const uint32_t* p = pixels + static_cast<ptrdiff_t>(y + static_cast<int>(sv >> 16)) * stride + x +
                            static_cast<int>(su >> 16);
#if defined(__SSE2__)
        return BlendPairs(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                          _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + stride)), fx, fy);
#else
        return Blend4(p[0], p[1], p[stride], p[stride + 1], fx, fy);
#endif
    }
};

}  // namespace engine::Sampling
