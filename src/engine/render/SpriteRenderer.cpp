/*
 * Passes the sprite with its tint, flips and material offsets to the render target, and reports
 * world bounds for the same placement; without a sprite it draws nothing and has no bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Bounds.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::Draw(const DrawContext& context) {
    if (!_sprite) return;
    SpriteDrawOptions options;
    options.tint = _color * MaterialColor();
    options.flipX = _flipX;
    options.flipY = _flipY;
    if (const auto& material = SharedMaterial()) {
        options.textureOffset = material->MainTextureOffset();
        options.textureScale = material->MainTextureScale();
    }
    context.target.DrawSprite(*_sprite, context.worldToTarget * GetTransform().WorldMatrix(), options);
}

std::optional<Rect> SpriteRenderer::WorldBounds() const {
    if (!_sprite) return std::nullopt;
    Rect local = _sprite->Bounds();
    // Flipping mirrors about the pivot, not the middle of the picture: local x from 0 to 2 becomes
    // -2 to 0.
    float sx = _flipX ? -1.0f : 1.0f, sy = _flipY ? -1.0f : 1.0f;
    const Matrix2D& world = GetTransform().WorldMatrix();
    // All four corners are needed because a rotated rectangle can have its extremes at any of
    // them.
    const Vector2 corners[4] = {world.MultiplyPoint({local.XMin() * sx, local.YMin() * sy}),
                                world.MultiplyPoint({local.XMax() * sx, local.YMin() * sy}),
                                world.MultiplyPoint({local.XMin() * sx, local.YMax() * sy}),
                                world.MultiplyPoint({local.XMax() * sx, local.YMax() * sy})};
    return BoundingRect(corners);
}

}  // namespace engine
