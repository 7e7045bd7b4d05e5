#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the fill of the SpriteShapeController on its object, shaded from the shape's top colour to its
// bottom colour over the outline's height. The edge strip is the controller's line renderer, which the
// controller keeps on this renderer's sorting layer and order.
class SpriteShapeRenderer final : public Renderer {
public:
    SpriteShapeRenderer() = default;
    SpriteShapeRenderer(const SpriteShapeRenderer&) = default;

    void Draw(const DrawContext& context) override;
    std::optional<Rect> WorldBounds() const override;
};

}  // namespace engine
