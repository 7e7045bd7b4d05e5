#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix2D.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/Texture.h"

namespace engine {

// Draws the fill of the SpriteShapeController on its object, shaded from the shape's top colour to its
// bottom colour over the outline's height. The edge strip is the controller's line renderer, which the
// controller keeps on this renderer's sorting layer and order. Where the frame is filled in software, the
// fill is drawn once into a picture of its own and copied from there while neither the shape nor its place
// on the target (to a whole pixel) changes: a big shaded fill is slow to fill pixel by pixel every frame.
class SpriteShapeRenderer final : public Renderer {
public:
    SpriteShapeRenderer() = default;
    SpriteShapeRenderer(const SpriteShapeRenderer&) = default;

    void Draw(const DrawContext& context) override;
    std::optional<Rect> WorldBounds() const override;

private:
    std::vector<Vertex> FillVertices(const Matrix2D& toPixels, Color tint) const;
    // Draws the fill into a new picture; false when it would be too big to be worth one.
    bool MakeFill(const Matrix2D& placed, Color tint, const RenderTarget& target);

    // What the fill picture shows: the shape, its colours, and the mapping to pixels, less whole pixels of
    // translation.
    struct FillKey {
        uint64_t geometryVersion = 0;
        const SpriteShape* shape = nullptr;
        Color top, bottom, tint;
        float toPixels[6] = {};
        bool operator==(const FillKey&) const = default;
    };

    std::shared_ptr<Texture> _fill;
    FillKey _fillKey;
    int _fillX = 0;  // where the picture's top-left corner sits when the translation's whole pixels are zero
    int _fillY = 0;
    uint64_t _fillDrawnAt = 0;  // the target's serial when the picture was last drawn
};

}  // namespace engine
