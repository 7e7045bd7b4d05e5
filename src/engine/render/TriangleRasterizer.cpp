/*
 * Fills triangles into a premultiplied picture, blending each over what the target holds, in the
 * order given. Draw takes vertices three at a time, orders them so that edge values are positive
 * inside, and skips triangles with no area, outside the clip or fully transparent. Each row is
 * narrowed to an estimated span, then trimmed to the exact run by testing pixel centres. The run
 * gets one packed colour, or colours and texels stepped linearly along x.
 */
#include "engine/render/TriangleRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelFormat.h"
#include "engine/render/Sampling.h"

namespace engine::TriangleRasterizer {

namespace pf = PixelFormat;

// The clip must lie within target, since rows are written without a further bounds check.
void Draw(Texture& target, const PixelRect& clip, std::span<const Vertex> vertices, const Texture* texture,
          bool repeat) {
    Sampling::Area area{};
    if (texture != nullptr)
        area = {texture->Pixels(), texture->Width(), 0, 0, texture->Width(), texture->Height()};
    uint32_t* pixels = target.Pixels();
    const int stride = target.Width();
    // One or two vertices left over at the end are ignored; adding to i instead of subtracting
    // from size() keeps an empty span from wrapping round.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vertex* v[3] = {&vertices[i], &vertices[i + 1], &vertices[i + 2]};
        auto edge = [](Vector2 a, Vector2 b, Vector2 p) {
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        // Twice the signed area: (0,0), (4,0), (0,4) gives 4*4 - 0*0 = 16. Values near zero are
        // skipped because inv divides by this.
        float area2 = edge(v[0]->position, v[1]->position, v[2]->position);
        if (std::fabs(area2) < 1e-6f) continue;
        if (area2 < 0.0f) {
            // Swapping the pointers moves position, colour and uv together and makes the edge
            // values positive inside, as covers expects.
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
        // Fully transparent triangles (faded-out screens, hidden dimmers) change no pixel.
        if (col[0][0] <= 0.0f && col[1][0] <= 0.0f && col[2][0] <= 0.0f) continue;
        // Top-left rule: a pixel centre exactly on an edge shared by two triangles is drawn once.
        auto isTopLeft = [](Vector2 a, Vector2 b) { return (a.y == b.y && b.x < a.x) || b.y < a.y; };
        // Entry k is the edge opposite vertex k, the same order as w and step. Once ordered, two
        // triangles on either side of an edge walk it in opposite directions, so isTopLeft holds
        // for just one of them.
        const bool topLeft[3] = {isTopLeft(v[1]->position, v[2]->position),
                                 isTopLeft(v[2]->position, v[0]->position),
                                 isTopLeft(v[0]->position, v[1]->position)};
        auto covers = [&](const float w[3]) {
            for (int k = 0; k < 3; ++k)
                if (w[k] < 0.0f || (w[k] == 0.0f && !topLeft[k])) return false;
            return true;
        };
        const float inv = 1.0f / area2;
        // Each edge function is linear along a row, so its sign changes at most once per row.
        const Vector2 e0a = v[1]->position, e0b = v[2]->position;
        const Vector2 e1a = v[2]->position, e1b = v[0]->position;
        const Vector2 e2a = v[0]->position, e2b = v[1]->position;
        // The change of each edge value when x grows by one pixel, which is the factor of p.x in
        // edge.
        const float step[3] = {-(e0b.y - e0a.y), -(e1b.y - e1a.y), -(e2b.y - e2a.y)};
        float chStep[4];
        for (int k = 0; k < 4; ++k)
            chStep[k] = (step[0] * col[0][k] + step[1] * col[1][k] + step[2] * col[2][k]) * inv;
        float uStep = 0.0f, vStep = 0.0f;
        if (texture != nullptr) {
            uStep = (step[0] * v[0]->uv.x + step[1] * v[1]->uv.x + step[2] * v[2]->uv.x) * inv;
            vStep = (step[0] * v[0]->uv.y + step[1] * v[1]->uv.y + step[2] * v[2]->uv.y) * inv;
        }
        const bool flat = texture == nullptr && v[0]->color == v[1]->color && v[1]->color == v[2]->color;
        // Adding 0.5 before the cast rounds to nearest: red 1, green 0.5, blue 0 at alpha 0.5
        // packs alpha 128, red 128, green 64, blue 0.
        const uint32_t flatColor =
            flat ? pf::Pack(static_cast<uint32_t>(col[0][0] + 0.5f), static_cast<uint32_t>(col[0][1] + 0.5f),
                            static_cast<uint32_t>(col[0][2] + 0.5f), static_cast<uint32_t>(col[0][3] + 0.5f))
                 : 0u;
        for (int py = y0; py < y1; ++py) {
            uint32_t* row = pixels + static_cast<ptrdiff_t>(py) * stride;
            const float cy = static_cast<float>(py) + 0.5f;
            // The pixels whose centres can lie inside all three edges, widened by one against rounding; the
            // exact test below decides each one.
            float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
            // Edge values at column 0, so column px has at0 + step * px, which is zero at -at0 /
            // step. For (0,0), (4,0), (0,4) in row 0 the slanted edge has 12 and -4: zero at 3, so
            // hi is 5, one more for the exclusive end and one for rounding.
            const float at0[3] = {edge(e0a, e0b, {0.5f, cy}), edge(e1a, e1b, {0.5f, cy}),
                                  edge(e2a, e2b, {0.5f, cy})};
            bool empty = false;
            for (int k = 0; k < 3 && !empty; ++k) {
                if (step[k] > 0.0f) {
                    lo = std::max(lo, -at0[k] / step[k] - 1.0f);
                } else if (step[k] < 0.0f) {
                    hi = std::min(hi, -at0[k] / step[k] + 2.0f);
                } else if (at0[k] < 0.0f) {
                    // A horizontal edge has the same value along the whole row, so a negative one
                    // rules the row out.
                    empty = true;
                }
            }
            if (empty || !(lo < hi)) continue;
            const int first = std::max(x0, static_cast<int>(std::floor(lo)));
            const int last = std::min(x1, static_cast<int>(std::ceil(hi)));
            if (first >= last) continue;
            // A triangle covers one run of each row: find its ends exactly, then fill between them.
            auto coversPixel = [&](int px) {
                const Vector2 p{static_cast<float>(px) + 0.5f, cy};
                const float w[3] = {edge(e0a, e0b, p), edge(e1a, e1b, p), edge(e2a, e2b, p)};
                return covers(w);
            };
            // In that example the run ends as 0 to 2: the centre of pixel 3 lies on the slanted
            // edge, which topLeft denies to this triangle.
            int runFirst = first, runEnd = last;
            while (runFirst < runEnd && !coversPixel(runFirst)) ++runFirst;
            while (runEnd > runFirst && !coversPixel(runEnd - 1)) --runEnd;
            if (runFirst >= runEnd) continue;
            if (flat) {
                for (int px = runFirst; px < runEnd; ++px) row[px] = pf::Over(flatColor, row[px]);
                continue;
            }
            // Colour and texel coordinates are linear along the row too: start at the run's first pixel and step.
            const Vector2 start{static_cast<float>(runFirst) + 0.5f, cy};
            // Dividing by area2 gives vertex weights that add up to 1: at pixel 0 of that row, 12,
            // 2 and 2 over 16 give 0.75, 0.125 and 0.125.
            const float b[3] = {edge(e0a, e0b, start) * inv, edge(e1a, e1b, start) * inv,
                                edge(e2a, e2b, start) * inv};
            float ch[4];
            for (int k = 0; k < 4; ++k) ch[k] = b[0] * col[0][k] + b[1] * col[1][k] + b[2] * col[2][k];
            float tu = 0.0f, tv = 0.0f;
            if (texture != nullptr) {
                tu = b[0] * v[0]->uv.x + b[1] * v[1]->uv.x + b[2] * v[2]->uv.x;
                tv = b[0] * v[0]->uv.y + b[1] * v[1]->uv.y + b[2] * v[2]->uv.y;
            }
            for (int px = runFirst; px < runEnd; ++px) {
                // Multiplying by the distance from the run's start, not adding a step per pixel,
                // keeps rounding errors from piling up.
                const float dx = static_cast<float>(px - runFirst);
                uint32_t channel[4];
                // Rounding can push a channel just below zero, and casting a negative float to
                // unsigned is undefined, hence the max.
                for (int k = 0; k < 4; ++k)
                    channel[k] = static_cast<uint32_t>(std::max(0.0f, ch[k] + chStep[k] * dx) + 0.5f);
                uint32_t c = pf::Pack(channel[0], channel[1], channel[2], channel[3]);
                if (texture != nullptr) {
                    const int64_t u = Sampling::ToFixed(tu + uStep * dx);
                    const int64_t t = Sampling::ToFixed(tv + vStep * dx);
                    const uint32_t texel = repeat ? area.Bilinear<true>(u, t) : area.Bilinear<false>(u, t);
                    // The interpolated colour is premultiplied, which is exactly a tint.
                    c = pf::Tint{channel[0], channel[1], channel[2], channel[3]}.Apply(texel);
                }
                if (c != 0u) row[px] = pf::Over(c, row[px]);
            }
        }
    }
}

}  // namespace engine::TriangleRasterizer
