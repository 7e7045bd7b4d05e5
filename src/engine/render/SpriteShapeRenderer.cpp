/*
 * Turns the controller's fill triangles into coloured vertices and puts them on the target,
 * directly or through a cached picture. Draw splits the translation into whole pixels and a
 * remainder; the remainder, the colours and the geometry version are part of the key that tells
 * whether the cached picture still fits. MakeFill paints that picture and notes its corner, and
 * Draw adds the whole pixels back when copying it. FillVertices serves both ways, and relies on
 * Draw having ruled out a missing controller or shape and an empty fill.
 */
#include "engine/render/SpriteShapeRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/SpriteShapeController.h"
#include "engine/render/SurfaceRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// A fill whose picture would be larger than this many targets is drawn straight: the picture would cost
// more memory than it saves time.
constexpr long MaxFillPictureTargets = 2;

}  // namespace

std::vector<Vertex> SpriteShapeRenderer::FillVertices(const Matrix2D& toPixels, Color tint) const {
    const SpriteShapeController* controller = GetComponent<SpriteShapeController>();
    const std::vector<Vector2>& triangles = controller->FillTriangles();
    const SpriteShape& shape = *controller->GetSpriteShape();
    auto [low, high] = std::minmax_element(triangles.begin(), triangles.end(),
                                           [](Vector2 a, Vector2 b) { return a.y < b.y; });
    // Heights are taken in the object's own space, so the shading turns with the object. With the
    // bottom at 2 and the top at 6, a point at 3 gets (3 - 2) / 4 = 0.25. The minimum height keeps
    // a flat fill from dividing by zero.
    const float bottom = low->y;
    const float height = std::max(high->y - bottom, 1e-3f);
    std::vector<Vertex> vertices;
    vertices.reserve(triangles.size());
    for (const Vector2& point : triangles) {
        Color color = Color::Lerp(shape.fillBottom, shape.fillTop, (point.y - bottom) / height);
        color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
        vertices.push_back({toPixels.MultiplyPoint(point), {}, color});
    }
    return vertices;
}

// Both refusals come before _fill is touched, so the old picture and its key still belong together
// afterwards.
bool SpriteShapeRenderer::MakeFill(const Matrix2D& placed, Color tint, const RenderTarget& target) {
    std::vector<Vertex> vertices = FillVertices(placed, tint);
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // Finite and not too big, or not worth a picture.
    const long limit = MaxFillPictureTargets * target.Width() * target.Height();
    // Negated so that a NaN extent, which fails every comparison, is refused as well.
    if (!(x1 - x0 < static_cast<float>(limit) && y1 - y0 < static_cast<float>(limit))) return false;
    // Rounds outwards to cover partly touched pixels: x from 3.2 to 7.5 gives left 3 and width 8 +
    // 1 - 3 = 6.
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    const int width = static_cast<int>(std::ceil(x1)) + 1 - left,
              height = static_cast<int>(std::ceil(y1)) + 1 - top;
    // For an 800 by 600 target the limit is 960000 pixels: 1000 by 900 passes, 1000 by 1000 does
    // not.
    if (static_cast<long>(width) * height > limit) return false;
    for (Vertex& v : vertices)
        v.position = v.position - Vector2{static_cast<float>(left), static_cast<float>(top)};
    RenderTarget picture(width, height);
    picture.DrawTriangles(vertices);
    // A new texture starts with all pixels zero, so whatever the triangles miss stays transparent.
    _fill = std::make_shared<Texture>(width, height);
    SurfaceRenderer::DrawOnto(*_fill, picture.List());
    _fillX = left;
    _fillY = top;
    return true;
}

void SpriteShapeRenderer::Draw(const DrawContext& context) {
    const SpriteShapeController* controller = GetComponent<SpriteShapeController>();
    if (controller == nullptr) return;
    const SpriteShape* shape = controller->GetSpriteShape().get();
    if (controller->FillTriangles().empty() || shape == nullptr) return;
    const Color tint = MaterialColor();
    const Matrix2D toPixels = context.worldToTarget * GetTransform().WorldMatrix();
    // The picture serves every place that differs by whole pixels.
    const float wholeX = std::floor(toPixels.tx), wholeY = std::floor(toPixels.ty);
    // Floor leaves a remainder from 0 up to 1 for negative translations too: 12.75 splits into 12
    // and 0.75, -3.25 into -4 and 0.75, so both can use one picture.
    Matrix2D placed = toPixels;
    placed.tx -= wholeX;
    placed.ty -= wholeY;
    // The colours are stored beside the shape's address, so a colour edited in place on the same
    // shape also makes a new picture.
    const FillKey key{controller->GeometryVersion(),
                      shape,
                      shape->fillTop,
                      shape->fillBottom,
                      tint,
                      {placed.a, placed.b, placed.c, placed.d, placed.tx, placed.ty}};
    RenderTarget& target = context.target;
    if (!target.PrefersPictures()) {
        target.DrawTriangles(FillVertices(toPixels, tint));
        return;
    }
    if (!_fill || !(key == _fillKey)) {
        // The list being recorded may still name the old picture (another camera drew it): keep it alive.
        bool pictureInUse = _fill && _fillDrawnAt == target.Serial();
        // A picture in use skips MakeFill altogether; this draw then falls back to triangles.
        if (pictureInUse || !MakeFill(placed, tint, target)) {
            target.DrawTriangles(FillVertices(toPixels, tint));
            return;
        }
        // Stored only after MakeFill succeeded, so the key describes the picture held in _fill.
        _fillKey = key;
    }
    target.DrawImage(*_fill, _fillX + static_cast<int>(wholeX), _fillY + static_cast<int>(wholeY));
    _fillDrawnAt = target.Serial();
}

// Works from the outline, not the triangles, so an open spline has bounds although it has no fill.
// The edge width is added on every side: a width of 10 with an edge of 0.5 becomes 11.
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
