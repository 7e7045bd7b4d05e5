#pragma once

#include <span>

#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

// Triangles with interpolated colours and texel coordinates, behind RenderTarget::DrawTriangles.
namespace engine::TriangleRasterizer {

void Draw(Texture& target, const PixelRect& clip, std::span<const Vertex> vertices, const Texture* texture,
          bool repeat);

}  // namespace engine::TriangleRasterizer
