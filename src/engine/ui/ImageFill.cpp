/*
 * Turns a fill setting into the polygon of the unit square that stays visible. Polygon answers
 * straight fills with a rectangle, and radial ones by choosing a pivot, a start angle and a signed
 * sweep for Sector. Sector walks the square's outline between the two angles, with Boundary
 * finding where each end ray meets it. Angles are in radians, counter-clockwise from the positive
 * x axis.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float TwoPi = 2.0f * Mathf::PI;

// Where a ray from `centre` (inside or on the unit square) at `angle` leaves the square.
Vector2 Boundary(Vector2 centre, float angle) {
    Vector2 dir{std::cos(angle), std::sin(angle)};
    float t = std::numeric_limits<float>::max();
    // The nearest side the ray heads for sets the length. Near-zero components are skipped: from
    // (0.5, 0) at 180 degrees, rounding leaves y slightly off zero, and the bottom side would
    // otherwise stop the ray at its own start.
    if (dir.x > 1e-6f) t = std::min(t, (1.0f - centre.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, -centre.x / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (1.0f - centre.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, -centre.y / dir.y);
    Vector2 p = centre + dir * t;
    return {Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
}

// A sector of the unit square seen from `centre`, from `start` turning by `sweep` radians (negative:
// clockwise).
std::vector<Vector2> Sector(Vector2 centre, float start, float sweep) {
    std::vector<Vector2> points{centre, Boundary(centre, start)};
    const float span = std::fabs(sweep);
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        Vector2 d = corner - centre;
        // A corner that is itself the pivot, as in Radial90, has no direction to measure.
        if (d.SqrMagnitude() < 1e-12f) continue;
        // Measured along the sweep, so both directions compare against a positive span. Starting
        // at 90 degrees and turning clockwise, the corner at 45 degrees has a turn of 45.
        float turn = (std::atan2(d.y, d.x) - start) * (sweep < 0.0f ? -1.0f : 1.0f);
        turn = std::fmod(turn, TwoPi);
        if (turn < 0.0f) turn += TwoPi;
        // Corners at either end are left out because the Boundary points already stand there.
        if (turn > 1e-5f && turn < span - 1e-5f) corners.emplace_back(turn, corner);
    }
    // The corners are listed in a fixed order, but the outline must meet them in sweep order or it
    // would cross itself.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [turn, corner] : corners) points.push_back(corner);
    points.push_back(Boundary(centre, start + sweep));
    return points;
}

}  // namespace

std::vector<Vector2> ImageFill::Polygon(Image::FillMethod method, int origin, bool clockwise, float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f) return {};
    using Method = Image::FillMethod;
    if (method == Method::Horizontal || method == Method::Vertical) {
        bool fromEnd = origin == 1;  // Right or Top
        float lo = fromEnd ? 1.0f - amount : 0.0f, hi = fromEnd ? 1.0f : amount;
        if (method == Method::Horizontal) return {{lo, 0.0f}, {hi, 0.0f}, {hi, 1.0f}, {lo, 1.0f}};
        return {{0.0f, lo}, {1.0f, lo}, {1.0f, hi}, {0.0f, hi}};
    }
    if (amount >= 1.0f) return {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    const float deg = Mathf::Deg2Rad;
    const float turn = clockwise ? -1.0f : 1.0f;
    // Wraps any number into 0..3, negatives included (-1 becomes 3), so the table lookups stay in
    // range.
    const int o = ((origin % 4) + 4) % 4;
    switch (method) {
        case Method::Radial360: {
            static constexpr float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // Bottom, Right, Top, Left
            // A clockwise quarter from Bottom runs from -90 to -180 degrees and gives (0.5, 0.5),
            // (0.5, 0), (0, 0), (0, 0.5).
            return Sector({0.5f, 0.5f}, starts[o] * deg, turn * amount * TwoPi);
        }
        case Method::Radial180: {
            // Each origin edge's middle and the direction into the image from it.
            static constexpr Vector2 centres[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
            static constexpr float inward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
            // Starts along the origin edge, a quarter turn to one side of inward. Bottom clockwise
            // starts at 180 degrees and turns over the top towards 0.
            float start = (inward[o] + (clockwise ? 90.0f : -90.0f)) * deg;
            return Sector(centres[o], start, turn * amount * Mathf::PI);
        }
        case Method::Radial90: {
            static constexpr Vector2 corners[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
            static constexpr float inward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
            float start = (inward[o] + (clockwise ? 45.0f : -45.0f)) * deg;
            return Sector(corners[o], start, turn * amount * 0.5f * Mathf::PI);
        }
        default:
            return {};
    }
}

}  // namespace engine
