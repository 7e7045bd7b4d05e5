#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/PixelFormat.h"
#include "engine/render/Texture.h"

// Signed distances (negative inside, in pixels) of the shapes procedural art is made of, and the painter that
// turns a distance into anti-aliased coverage.
namespace engine::Shapes {

inline float Circle(Vector2 p, Vector2 centre, float radius) {
    return Vector2::Distance(p, centre) - radius;
}

// Box centred at `centre` with half extents `half` and corners rounded by `radius`.
inline float RoundedBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    radius = std::min({radius, half.x, half.y});
    float qx = std::fabs(p.x - centre.x) - half.x + radius;
    float qy = std::fabs(p.y - centre.y) - half.y + radius;
    float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Magnitude();
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A stroke of the given half thickness from a to b with round caps.
inline float Segment(Vector2 p, Vector2 a, Vector2 b, float halfThickness) {
    Vector2 pa = p - a, ba = b - a;
    float len2 = Vector2::Dot(ba, ba);
    float h = len2 > 0.0f ? std::clamp(Vector2::Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).Magnitude() - halfThickness;
}

// Any simple polygon, convex or not.
inline float Polygon(Vector2 p, std::span<const Vector2> v) {
    float d = Vector2::Dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        float t = std::clamp(Vector2::Dot(w, e) / Vector2::Dot(e, e), 0.0f, 1.0f);
        Vector2 b = w - e * t;
        d = std::min(d, Vector2::Dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

inline float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

inline Color Lighten(Color c, float t) {
    return Color::Lerp(c, Color{1, 1, 1, c.a}, t);
}
inline Color Darken(Color c, float t) {
    return Color::Lerp(c, Color{0, 0, 0, c.a}, t);
}

// Paints every pixel centre (x right, y up, origin at the texture's lower-left corner) with the
// straight-alpha colour `shade(p)` returns, blended over what is there.
template <class F>
void Paint(Texture& texture, F&& shade) {
    const int w = texture.Width(), h = texture.Height();
    for (int y = 0; y < h; ++y) {
        uint32_t* row = texture.Pixels() + static_cast<ptrdiff_t>(h - 1 - y) * w;
        for (int x = 0; x < w; ++x) {
            Color c = shade(Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            if (c.a > 0.0f) row[x] = PixelFormat::Over(PixelFormat::FromColor(c), row[x]);
        }
    }
    texture.Invalidate();
}

}  // namespace engine::Shapes
