/*
 * Draws icons as signed distances: each shape is a formula telling how far a point lies from the
 * icon's edge, negative inside. Paint maps every pixel into the icon's own square, asks Distance
 * for the value and turns it into alpha. Parts are joined with min and cut out with max of a
 * negated distance.
 */
#include "engine/render/IconPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/Shapes.h"

namespace engine::IconPainter {

namespace {

using Shapes::Circle;
using Shapes::Polygon;
using Shapes::RoundedBox;
using Shapes::Segment;

constexpr float Stroke = 0.16f;  // half thickness of the line icons, in half-sizes of the icon

float Arrow(Vector2 q) {
    std::array<Vector2, 3> head{{{0.05f, -0.6f}, {0.8f, 0.0f}, {0.05f, 0.6f}}};
    return std::min(Segment(q, {-0.7f, 0.0f}, {0.2f, 0.0f}, Stroke), Polygon(q, head));
}

// The keyhole is a circle carved out of the body. The shackle is a half ring of radius 0.35 and
// half thickness 0.1, standing on two legs of the same thickness at x = -0.35 and 0.35.
float Lock(Vector2 q) {
    float body =
        std::max(RoundedBox(q, {0.0f, -0.3f}, {0.6f, 0.45f}, 0.1f), -Circle(q, {0.0f, -0.28f}, 0.12f));
    Vector2 top{0.0f, 0.2f};
    // Below `top` the ring must not count, or its lower half would show; the legs, which reach
    // down into the body, take over there.
    float arch = q.y >= top.y ? std::fabs(Vector2::Distance(q, top) - 0.35f) - 0.1f
                              : std::numeric_limits<float>::max();
    float legs = std::min(Segment(q, {-0.35f, 0.0f}, {-0.35f, 0.2f}, 0.1f),
                          Segment(q, {0.35f, 0.0f}, {0.35f, 0.2f}, 0.1f));
    return std::min({body, arch, legs});
}

// Distance in half-sizes of the icon, q in -1..1 with y up.
float Distance(IconShape shape, Vector2 q) {
    switch (shape) {
        case IconShape::Plus:
            return std::min(Segment(q, {-0.7f, 0.0f}, {0.7f, 0.0f}, Stroke),
                            Segment(q, {0.0f, -0.7f}, {0.0f, 0.7f}, Stroke));
        case IconShape::Minus:
            return Segment(q, {-0.7f, 0.0f}, {0.7f, 0.0f}, Stroke);
        case IconShape::Cross:
            return std::min(Segment(q, {-0.6f, -0.6f}, {0.6f, 0.6f}, Stroke),
                            Segment(q, {-0.6f, 0.6f}, {0.6f, -0.6f}, Stroke));
        case IconShape::Check:
            return std::min(Segment(q, {-0.65f, 0.0f}, {-0.2f, -0.5f}, Stroke),
                            Segment(q, {-0.2f, -0.5f}, {0.7f, 0.55f}, Stroke));
        case IconShape::Play: {
            std::array<Vector2, 3> triangle{{{-0.45f, -0.65f}, {0.7f, 0.0f}, {-0.45f, 0.65f}}};
            // Taking 0.05 off the distance moves the edge outwards by that much and rounds the
            // corners.
            return Polygon(q, triangle) - 0.05f;
        }
        case IconShape::Pause:
            return std::min(RoundedBox(q, {-0.33f, 0.0f}, {0.17f, 0.7f}, 0.06f),
                            RoundedBox(q, {0.33f, 0.0f}, {0.17f, 0.7f}, 0.06f));
        case IconShape::Heart: {
            std::array<Vector2, 3> point{{{-0.72f, 0.15f}, {0.0f, -0.8f}, {0.72f, 0.15f}}};
            return std::min(
                {Circle(q, {-0.35f, 0.3f}, 0.4f), Circle(q, {0.35f, 0.3f}, 0.4f), Polygon(q, point)});
        }
        case IconShape::ArrowRight:
            return Arrow(q);
        case IconShape::ArrowLeft:
            // Mirroring the point mirrors the picture, so both arrows share one formula.
            return Arrow({-q.x, q.y});
        case IconShape::Lock:
            return Lock(q);
    }
    // A value outside the enum is infinitely far from any shape and paints nothing.
    return std::numeric_limits<float>::max();
}

}  // namespace

void Paint(Texture& texture, IconShape shape, Color color) {
    float half = static_cast<float>(std::min(texture.Width(), texture.Height())) * 0.5f;
    Vector2 centre{static_cast<float>(texture.Width()) * 0.5f, static_cast<float>(texture.Height()) * 0.5f};
    // One pixel is left free around the icon for its soft edge. In a 32 by 32 texture the scale is
    // 15, so x = 31 maps to 1.
    float scale = half - 1.0f;
    Shapes::Paint(texture, [&](Vector2 p) {
        // Multiplied back by the scale, the distance is in pixels, so the edge is equally soft at
        // any icon size.
        float d = Distance(shape, (p - centre) / scale) * scale;
        return color.WithAlpha(color.a * Shapes::Coverage(d));
    });
}

}  // namespace engine::IconPainter
