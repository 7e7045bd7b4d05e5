#include "engine/render/SpriteShapeRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/SpriteShapeController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteShapeRenderer::Draw(const DrawContext& context) {
    const SpriteShapeController* controller = GetComponent<SpriteShapeController>();
    if (controller == nullptr) return;
    const std::vector<Vector2>& triangles = controller->FillTriangles();
    const SpriteShape* shape = controller->GetSpriteShape().get();
    if (triangles.empty() || shape == nullptr) return;
    const Matrix2D& local = GetTransform().WorldMatrix();
    auto [low, high] = std::minmax_element(triangles.begin(), triangles.end(),
                                           [](Vector2 a, Vector2 b) { return a.y < b.y; });
    const float bottom = low->y;
    const float height = std::max(high->y - bottom, 1e-3f);
    const Color tint = MaterialColor();
    std::vector<Vertex> vertices;
    vertices.reserve(triangles.size());
    for (const Vector2& point : triangles) {
        Color color = Color::Lerp(shape->fillBottom, shape->fillTop, (point.y - bottom) / height);
        color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
        vertices.push_back({context.worldToTarget.MultiplyPoint(local.MultiplyPoint(point)), {}, color});
    }
    context.target.DrawTriangles(vertices);
}

std::optional<Rect> SpriteShapeRenderer::WorldBounds() const {
    const SpriteShapeController* controller = GetComponent<SpriteShapeController>();
    if (controller == nullptr || controller->Outline().empty()) return std::nullopt;
    const Matrix2D& local = GetTransform().WorldMatrix();
    std::vector<Vector2> points;
    for (const Vector2& point : controller->Outline()) points.push_back(local.MultiplyPoint(point));
    Rect bounds = BoundingRect(points);
    if (const SpriteShape* shape = controller->GetSpriteShape().get()) {
        const float pad = shape->edgeWidth;
        bounds = {bounds.x - pad, bounds.y - pad, bounds.width + 2 * pad, bounds.height + 2 * pad};
    }
    return bounds;
}

}  // namespace engine
