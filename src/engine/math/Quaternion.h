/*
 * Builds rotations from Euler degrees, combines them, turns vectors with them and reads the angles
 * back. Nothing here renormalizes, so the accessors and the vector product rely on the quaternion
 * having unit length. Euler and EulerAngles share one axis order and must change together.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// Rotation as a unit quaternion. The game rotates about z only, but the accessors are the general ones.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        // A quaternion holds the sine and cosine of half the angle, hence the 0.5: a 90 degree
        // turn about z gives z = w = 0.707.
        float cx = std::cos(xDeg * Mathf::Deg2Rad * 0.5f), sx = std::sin(xDeg * Mathf::Deg2Rad * 0.5f);
        float cy = std::cos(yDeg * Mathf::Deg2Rad * 0.5f), sy = std::sin(yDeg * Mathf::Deg2Rad * 0.5f);
        float cz = std::cos(zDeg * Mathf::Deg2Rad * 0.5f), sz = std::sin(zDeg * Mathf::Deg2Rad * 0.5f);
        return {sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz, cx * cy * sz - sx * sy * cz,
                cx * cy * cz + sx * sy * sz};
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleZ(float zDeg) { return Euler(0.0f, 0.0f, zDeg); }

    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const {
        float sinX = 2.0f * (w * x - y * z);
        float ex, ey, ez;
        // Near 90 degrees about x, the y and z turns share an axis and cannot be told apart, so z
        // is set to 0 and y takes both: Euler(90, 30, 10) reads back as (90, 20, 0). The test also
        // keeps a sinX rounded above 1 away from asin.
        if (std::fabs(sinX) >= 0.9999f) {
            ex = std::copysign(90.0f, sinX);
            ey = std::atan2(2.0f * (w * y - z * x), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
            ez = 0.0f;
        } else {
            ex = std::asin(sinX) * Mathf::Rad2Deg;
            ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
            ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
        }
        auto wrap = [](float a) {
            // fmod keeps the sign, so -30 needs the added 360 to become 330. Values a hair below
            // 360 are rounding noise around 0 and snap to it.
            float r = std::fmod(a, 360.0f);
            if (r < 0.0f) r += 360.0f;
            return r >= 359.9999f ? 0.0f : r;
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
    // The rotation about z in degrees, in (-180, 180].
    float AngleAroundZ() const { return 2.0f * std::atan2(z, w) * Mathf::Rad2Deg; }

    // The product turns by q first, then by this one; the order matters.
    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Gives the same result as q * v * conjugate(q) with two cross products, for unit length only.
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
    // Compares components, so q and -q differ although they are the same rotation.
    bool operator==(const Quaternion&) const = default;

private:
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

}  // namespace engine
