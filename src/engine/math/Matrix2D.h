/*
 * Builds, combines, applies and inverts 2D placements held as six floats, the fixed bottom row
 * being implied.
 */
#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

// 2D affine transform: [a c tx; b d ty]. Maps local points to the parent's space.
struct Matrix2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    // Scales first, then rotates, then translates.
    static Matrix2D Trs(Vector2 translation, float angleRad, Vector2 scale) {
        float cs = std::cos(angleRad), sn = std::sin(angleRad);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }
    Vector2 MultiplyPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, as directions and offsets need.
    Vector2 MultiplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The product applies m first, so a parent's matrix goes on the left of its child's.
    Matrix2D operator*(const Matrix2D& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
                a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Matrix2D Inverse() const {
        float det = a * d - b * c;
        // A matrix too flat to invert, such as one with a zero scale on an axis, yields the
        // identity.
        if (std::fabs(det) < 1e-12f) return {};
        float inv = 1.0f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
};

}  // namespace engine
