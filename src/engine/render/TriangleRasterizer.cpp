#include "engine/render/TriangleRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelFormat.h"
#include "engine/render/Sampling.h"

namespace engine::TriangleRasterizer {

namespace pf = PixelFormat;

void Draw(Texture& target, const PixelRect& clip, std::span<const Vertex> vertices, const Texture* texture,
          bool repeat) {
    Sampling::Area area{};
    if (texture != nullptr)
        area = {texture->Pixels(), texture->Width(), 0, 0, texture->Width(), texture->Height()};
    uint32_t* pixels = target.Pixels();
    const int stride = target.Width();
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vertex* v[3] = {&vertices[i], &vertices[i + 1], &vertices[i + 2]};
        auto edge = [](Vector2 a, Vector2 b, Vector2 p) {
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        float area2 = edge(v[0]->position, v[1]->position, v[2]->position);
        if (std::fabs(area2) < 1e-6f) continue;
        if (area2 < 0.0f) {
            std::swap(v[1], v[2]);
            area2 = -area2;
        }
        float minX = std::min({v[0]->position.x, v[1]->position.x, v[2]->position.x});
        float maxX = std::max({v[0]->position.x, v[1]->position.x, v[2]->position.x});
        float minY = std::min({v[0]->position.y, v[1]->position.y, v[2]->position.y});
        float maxY = std::max({v[0]->position.y, v[1]->position.y, v[2]->position.y});
        int x0 = std::max(clip.x, static_cast<int>(std::floor(minX)));
        int x1 = std::min(clip.XMax(), static_cast<int>(std::ceil(maxX)) + 1);
        int y0 = std::max(clip.y, static_cast<int>(std::floor(minY)));
        int y1 = std::min(clip.YMax(), static_cast<int>(std::ceil(maxY)) + 1);
        if (x0 >= x1 || y0 >= y1) continue;

        // Premultiplied vertex colours in 0..255 so the interpolation needs no per-pixel multiply by alpha.
        float col[3][4];
        for (int k = 0; k < 3; ++k) {
            Color c = v[k]->color;
            float a = std::clamp(c.a, 0.0f, 1.0f);
            col[k][0] = a * 255.0f;
            col[k][1] = std::clamp(c.r, 0.0f, 1.0f) * a * 255.0f;
            col[k][2] = std::clamp(c.g, 0.0f, 1.0f) * a * 255.0f;
            col[k][3] = std::clamp(c.b, 0.0f, 1.0f) * a * 255.0f;
        }
        // Top-left rule: a pixel centre exactly on an edge shared by two triangles is drawn once.
        auto isTopLeft = [](Vector2 a, Vector2 b) { return (a.y == b.y && b.x < a.x) || b.y < a.y; };
        const bool topLeft[3] = {isTopLeft(v[1]->position, v[2]->position),
                                 isTopLeft(v[2]->position, v[0]->position),
                                 isTopLeft(v[0]->position, v[1]->position)};
        auto covers = [&](const float w[3]) {
            for (int k = 0; k < 3; ++k)
                if (w[k] < 0.0f || (w[k] == 0.0f && !topLeft[k])) return false;
            return true;
        };
        float inv = 1.0f / area2;
        for (int py = y0; py < y1; ++py) {
            uint32_t* row = pixels + static_cast<ptrdiff_t>(py) * stride;
            for (int px = x0; px < x1; ++px) {
                Vector2 p{static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f};
                float w[3] = {edge(v[1]->position, v[2]->position, p),
                              edge(v[2]->position, v[0]->position, p),
                              edge(v[0]->position, v[1]->position, p)};
                if (!covers(w)) continue;
                for (float& wk : w) wk *= inv;
                uint32_t ch[4];
                for (int k = 0; k < 4; ++k)
                    ch[k] =
                        static_cast<uint32_t>(w[0] * col[0][k] + w[1] * col[1][k] + w[2] * col[2][k] + 0.5f);
                uint32_t c = pf::Pack(ch[0], ch[1], ch[2], ch[3]);
                if (texture != nullptr) {
                    int64_t u = Sampling::ToFixed(w[0] * v[0]->uv.x + w[1] * v[1]->uv.x + w[2] * v[2]->uv.x);
                    int64_t t = Sampling::ToFixed(w[0] * v[0]->uv.y + w[1] * v[1]->uv.y + w[2] * v[2]->uv.y);
                    uint32_t texel = repeat ? area.Bilinear<true>(u, t) : area.Bilinear<false>(u, t);
                    // The interpolated colour is premultiplied, which is exactly a tint.
                    c = pf::Tint{ch[0], ch[1], ch[2], ch[3]}.Apply(texel);
                }
                if (c != 0u) row[px] = pf::Over(c, row[px]);
            }
        }
    }
}

}  // namespace engine::TriangleRasterizer
