#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

// The filtered drawing of texture regions under any affine mapping, behind RenderTarget::DrawSprite.
namespace engine::SpriteRasterizer {

// Blends `region` of `texture` (texels, y down) into `target` within `clip`, placed by `texelToPixels`
// (texel coordinates of the region to target pixels), bilinear filtered from the mip level that suits the
// scale, tinted. A non-zero `offset` or a `scale` other than 1 scrolls and repeats the picture in the region.
void Draw(Texture& target, const PixelRect& clip, const Texture& texture, const Rect& region,
          const Matrix2D& texelToPixels, Color tint, Vector2 offset = {}, Vector2 scale = {1.0f, 1.0f});

}  // namespace engine::SpriteRasterizer
