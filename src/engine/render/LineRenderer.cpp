/*
 * Turns a list of points into a textured strip of triangles. WorldPoints prepares the path for
 * both WorldBounds and Draw, so they agree on its shape. Draw measures length in world units but
 * builds corners in target pixels, placing two vertices at each point and two triangles between
 * neighbouring points.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Bounds.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Joins sharper than this are cut short so a spike does not shoot out of the line.
constexpr float MiterLimit = 2.0f;

// A quarter turn that keeps the length, so a unit direction gives a unit normal.
Vector2 Perpendicular(Vector2 d) {
    return {-d.y, d.x};
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    _positions.resize(static_cast<size_t>(std::max(0, count)));
}

// Unlike SetPosition, a bad index is not logged; it reads as the origin.
Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return {};
    return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        Debug::LogError("LineRenderer on \"" + GetGameObject().Name() + "\": no position " +
                        std::to_string(index) + " (it has " + std::to_string(PositionCount()) + ")");
        return;
    }
    _positions[static_cast<size_t>(index)] = position;
}

std::vector<Vector2> LineRenderer::WorldPoints() const {
    std::vector<Vector2> points;
    points.reserve(_positions.size() + 1);
    const Matrix2D* local = _useWorldSpace ? nullptr : &GetTransform().WorldMatrix();
    for (const Vector3& p : _positions) {
        Vector2 world = local ? local->MultiplyPoint(p.XY()) : p.XY();
        // Repeated points have no direction; drop them.
        if (points.empty() || Vector2::Distance(points.back(), world) > 1e-6f) points.push_back(world);
    }
    // A loop ends on a copy of its first point, which needs at least three points left after
    // dropping repeats; with fewer the line stays open.
    if (_loop && points.size() > 2) points.push_back(points.front());
    return points;
}

std::optional<Rect> LineRenderer::WorldBounds() const {
    std::vector<Vector2> points = WorldPoints();
    if (points.empty()) return std::nullopt;
    Rect r = BoundingRect(points);
    // A corner reaches at most half the width times MiterLimit, which is 2, so padding by the full
    // width covers it. Raising the limit means raising this pad too.
    float pad = std::max(_startWidth, _endWidth) * std::fabs(_widthMultiplier);
    return Rect{r.x - pad, r.y - pad, r.width + 2.0f * pad, r.height + 2.0f * pad};
}

void LineRenderer::Draw(const DrawContext& context) {
    std::vector<Vector2> world = WorldPoints();
    if (world.size() < 2) return;
    const size_t n = world.size();
    // The smallest closed line is a triangle: three points and the repeated first one, so n is 4.
    bool closed = _loop && n > 3;

    std::vector<float> distance(n, 0.0f);
    for (size_t i = 1; i < n; ++i) distance[i] = distance[i - 1] + Vector2::Distance(world[i - 1], world[i]);
    float total = distance.back();

    std::vector<Vector2> pixels(n);
    for (size_t i = 0; i < n; ++i) pixels[i] = context.worldToTarget.MultiplyPoint(world[i]);
    std::vector<Vector2> normals(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) normals[i] = Perpendicular((pixels[i + 1] - pixels[i]).Normalized());

    const auto& material = SharedMaterial();
    const Texture* texture = material && material->MainTexture() ? material->MainTexture().get() : nullptr;
    Vector2 scale = material ? material->MainTextureScale() : Vector2{1.0f, 1.0f};
    Vector2 offset = material ? material->MainTextureOffset() : Vector2{};
    float texW = texture ? static_cast<float>(texture->Width()) : 1.0f;
    float texH = texture ? static_cast<float>(texture->Height()) : 1.0f;
    Color tint = MaterialColor();

    // Two vertices per point, on either side of the line.
    std::vector<Vertex> sides(2 * n);
    for (size_t i = 0; i < n; ++i) {
        float t = total > 0.0f ? distance[i] / total : 0.0f;
        float halfWidth = 0.5f * std::fabs((_startWidth + (_endWidth - _startWidth) * t) * _widthMultiplier) *
                          context.pixelsPerUnit;
        Vector2 normal;
        if (i == 0 || i == n - 1) {
            // A closed line joins its two ends like any other corner.
            normal = closed ? (normals.front() + normals.back()).Normalized() : normals[i == 0 ? 0 : n - 2];
            // Two segments that double back have opposite normals that add up to zero; one
            // segment's own normal is used instead.
            if (normal == Vector2{}) normal = normals[i == 0 ? 0 : n - 2];
        } else {
            normal = (normals[i - 1] + normals[i]).Normalized();
            if (normal == Vector2{}) normal = normals[i];
        }
        // The cosine between the corner's normal and the segment's. Dividing by it keeps the
        // line's width constant through the bend: a right-angle turn gives 0.707 and a miter of
        // 1.41. From a 120 degree turn on, the cosine is 0.5 or less and the limit applies.
        float along = Vector2::Dot(normal, i < n - 1 ? normals[i] : normals[n - 2]);
        float miter = along > 1.0f / MiterLimit ? 1.0f / along : MiterLimit;
        Vector2 reach = normal * (halfWidth * miter);
        // Texture coordinates are in texels. Tiling a 64 texel wide texture at scale 1, a point
        // 2.5 units along gets u = 160, two and a half repeats.
        float u =
            (_textureMode == LineTextureMode::Tile ? distance[i] : t) * scale.x * texW + offset.x * texW;
        Color color = Color::Lerp(_startColor, _endColor, t) * tint;
        // The offset counts upwards while v grows downwards, hence the minus sign.
        sides[2 * i] = {pixels[i] + reach, {u, -offset.y * texH}, color};
        sides[2 * i + 1] = {pixels[i] - reach, {u, (scale.y - offset.y) * texH}, color};
    }

    std::vector<Vertex> triangles;
    triangles.reserve((n - 1) * 6);
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vertex &a = sides[2 * i], &b = sides[2 * i + 1], &c = sides[2 * i + 2], &d = sides[2 * i + 3];
        // Sides a and b belong to this point, c and d to the next; the two triangles share the
        // diagonal from a to d.
        triangles.insert(triangles.end(), {a, b, d, a, d, c});
    }
    // Each of these can push coordinates past the texture's edge, where it has to wrap.
    bool repeat =
        _textureMode == LineTextureMode::Tile || offset != Vector2{} || scale != Vector2{1.0f, 1.0f};
    context.target.DrawTriangles(triangles, texture, repeat);
}

}  // namespace engine
