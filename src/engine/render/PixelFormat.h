#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/math/Color.h"

// Packing and blending of the 32-bit premultiplied pixels every texture and frame uses (A R G B, high to
// low).
namespace engine::PixelFormat {

constexpr uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}
constexpr uint32_t A(uint32_t p) {
    return p >> 24;
}
constexpr uint32_t R(uint32_t p) {
    return (p >> 16) & 0xFFu;
}
constexpr uint32_t G(uint32_t p) {
    return (p >> 8) & 0xFFu;
}
constexpr uint32_t B(uint32_t p) {
    return p & 0xFFu;
}

inline uint32_t ToByte(float v) {
    return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Straight-alpha colour to a premultiplied pixel.
inline uint32_t FromColor(Color c) {
    float a = std::clamp(c.a, 0.0f, 1.0f);
    return Pack(ToByte(a), ToByte(std::clamp(c.r, 0.0f, 1.0f) * a), ToByte(std::clamp(c.g, 0.0f, 1.0f) * a),
                ToByte(std::clamp(c.b, 0.0f, 1.0f) * a));
}

// Premultiplied pixel back to a straight-alpha colour.
inline Color ToColor(uint32_t p) {
    uint32_t a = A(p);
    if (a == 0) return Color::Clear();
    float inv = 1.0f / static_cast<float>(a);
    return {std::min(1.0f, static_cast<float>(R(p)) * inv), std::min(1.0f, static_cast<float>(G(p)) * inv),
            std::min(1.0f, static_cast<float>(B(p)) * inv), static_cast<float>(a) / 255.0f};
}

// x * y / 255, rounded, for bytes.
constexpr uint32_t MulByte(uint32_t x, uint32_t y) {
    uint32_t t = x * y + 128u;
    return (t + (t >> 8)) >> 8;
}

// Source over destination, both premultiplied (every colour channel at most the alpha, which keeps the sum
// within a byte, so the lanes never carry into each other).
inline uint32_t Over(uint32_t src, uint32_t dst) {
    uint32_t sa = A(src);
    if (sa == 255) return src;
    if (src == 0) return dst;
    uint32_t inv = 255u - sa;
    // Red and blue, then alpha and green, as two lanes of 16 bits each: dst * inv / 255, rounded.
    uint32_t rb = (dst & 0x00FF00FFu) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((dst >> 8) & 0x00FF00FFu) * inv + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return src + (rb | ag);
}

}  // namespace engine::PixelFormat
