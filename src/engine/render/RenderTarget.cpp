/*
 * Turns rectangles, pictures, sprites and triangle lists into SDL vertices and appends them to the
 * draw list with the current clip. Single quads go through AddQuad, triangle lists through
 * AddTriangles. The two differ in units: AddQuad takes texture coordinates as fractions of the
 * texture, while Vertex carries texels, which AddTriangles divides by the texture's size.
 * Repeating pictures are first cut up by TilePolygon into _tiled, a buffer kept between calls and
 * cleared before each use.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/PixelFormat.h"

namespace engine {

namespace {

// Beyond this many repeats in one polygon the picture is stretched instead: the polygon would be
// invisible noise and the split would cost more than it shows.
constexpr int MaxTilesPerPolygon = 4096;

// The alpha stays straight: the colour channels are not multiplied by it. ToByte clamps and
// rounds, so 0.5 becomes 128.
SDL_Color ToSdl(Color c) {
    namespace pf = PixelFormat;
    return {static_cast<Uint8>(pf::ToByte(c.r)), static_cast<Uint8>(pf::ToByte(c.g)),
            static_cast<Uint8>(pf::ToByte(c.b)), static_cast<Uint8>(pf::ToByte(c.a))};
}

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            Color::Lerp(a.color, b.color, t)};
}

// Keeps the part of a convex polygon where `side(vertex)` >= 0, `side` being linear over the polygon.
template <class Side>
std::vector<Vertex> ClipPolygon(const std::vector<Vertex>& polygon, Side side) {
    std::vector<Vertex> kept;
    // Walks the edges from a to b: corners on the kept side stay, and an edge that changes sides
    // adds its crossing point. With da = 1 and db = -3 that point lies at t = 1 / 4. The signs
    // differ there, so da - db is never zero.
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        float da = side(a), db = side(b);
        if (da >= 0.0f) kept.push_back(a);
        if ((da >= 0.0f) != (db >= 0.0f)) kept.push_back(Lerp(a, b, da / (da - db)));
    }
    return kept;
}

// SDL's textures do not wrap: a convex polygon whose texel coordinates run over several repeats of `area`
// (texels of the texture) is cut where the repeats meet, and each piece reads its own repeat. Pieces come
// out as triangle fans, so a straight rectangle's pieces stay straight rectangles.
void TilePolygon(std::span<const Vertex> polygon, const Rect& area, std::vector<Vertex>& out) {
    // A vertex's place counted in repeats: for an area 32 wide starting at 0, texel 80 is at 2.5,
    // so inside repeat 2. The area must not have a zero side.
    auto cell = [&](const Vertex& v) {
        return Vector2{(v.uv.x - area.x) / area.width, (v.uv.y - area.y) / area.height};
    };
    float minU = cell(polygon[0]).x, maxU = minU, minV = cell(polygon[0]).y, maxV = minV;
    for (const Vertex& v : polygon) {
        Vector2 c = cell(v);
        minU = std::min(minU, c.x), maxU = std::max(maxU, c.x);
        minV = std::min(minV, c.y), maxV = std::max(maxV, c.y);
    }
    // The repeats touched run from u0 to u1 - 1: the range 0.5 to 2.5 gives 0 and 3, so repeats 0,
    // 1 and 2. When all vertices share one whole number, both ends are equal, and the max() calls
    // below still keep one repeat.
    const int u0 = static_cast<int>(std::floor(minU)), u1 = static_cast<int>(std::ceil(maxU));
    const int v0 = static_cast<int>(std::floor(minV)), v1 = static_cast<int>(std::ceil(maxV));
    const auto tiles = static_cast<long long>(std::max(1, u1 - u0)) * std::max(1, v1 - v0);
    // A fan around corner 0 needs a convex piece; four corners give the triangles 0 1 2 and 0 2 3.
    auto addFan = [&out](const std::vector<Vertex>& piece) {
        for (size_t k = 1; k + 1 < piece.size(); ++k)
            out.insert(out.end(), {piece[0], piece[k], piece[k + 1]});
    };
    if (tiles > MaxTilesPerPolygon) {
        addFan({polygon.begin(), polygon.end()});
        return;
    }
    for (int i = u0; i < std::max(u1, u0 + 1); ++i)
        for (int j = v0; j < std::max(v1, v0 + 1); ++j) {
            // Each repeat starts again from the full polygon and cuts it at its four edges in
            // turn; what is left may be empty.
            std::vector<Vertex> piece(polygon.begin(), polygon.end());
            const float fi = static_cast<float>(i), fj = static_cast<float>(j);
            piece = ClipPolygon(piece, [&](const Vertex& v) { return cell(v).x - fi; });
            piece = ClipPolygon(piece, [&](const Vertex& v) { return fi + 1.0f - cell(v).x; });
            piece = ClipPolygon(piece, [&](const Vertex& v) { return cell(v).y - fj; });
            piece = ClipPolygon(piece, [&](const Vertex& v) { return fj + 1.0f - cell(v).y; });
            // A corner exactly on a cut comes out twice; the copy would only make an empty triangle.
            std::vector<Vertex> distinct;
            for (size_t k = 0; k < piece.size(); ++k)
                if (piece[k].position != piece[(k + 1) % piece.size()].position) distinct.push_back(piece[k]);
            piece = std::move(distinct);
            if (piece.size() < 3) continue;
            // Exactly on the repeat's edges, so the piece reads all of it and no texel of the next.
            for (Vertex& v : piece) {
                // Moves the piece back into the area itself: texel 80 of the 32 wide area becomes
                // 16. The clamp takes out rounding errors left by the cuts.
                Vector2 q = cell(v) - Vector2{fi, fj};
                v.uv = {area.x + std::clamp(q.x, 0.0f, 1.0f) * area.width,
                        area.y + std::clamp(q.y, 0.0f, 1.0f) * area.height};
            }
            addFan(piece);
        }
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
    // Without overlap the size becomes 0, never negative: the spans 0 to 10 and 20 to 30 give x0 =
    // 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

RenderTarget::RenderTarget(int width, int height) {
    Reset(width, height);
}

void RenderTarget::Reset(int width, int height) {
    _list.Reset(width, height);
    ++_serial;
    // Width() and Height() read the list, so the list has to be reset first.
    _clip = {0, 0, Width(), Height()};
}

void RenderTarget::SetClip(std::optional<PixelRect> clip) {
    PixelRect whole{0, 0, Width(), Height()};
    _clip = clip ? clip->Intersect(whole) : whole;
}

void RenderTarget::AddQuad(const Texture* texture, const Vector2 (&corners)[4], const Vector2 (&uv)[4],
                           Color color, bool replace) {
    if (_clip.IsEmpty()) return;
    SDL_Color c = ToSdl(color);
    SDL_Vertex vertices[4];
    for (int k = 0; k < 4; ++k) vertices[k] = {{corners[k].x, corners[k].y}, c, {uv[k].x, uv[k].y}};
    // The corners must run around the outline, as both triangles share the diagonal from 0 to 2.
    static constexpr int Quad[6] = {0, 1, 2, 0, 2, 3};
    _list.Add(texture, ClipRect(), replace, vertices, Quad);
}

void RenderTarget::Clear(Color color) {
    auto x0 = static_cast<float>(_clip.x), y0 = static_cast<float>(_clip.y);
    auto x1 = static_cast<float>(_clip.XMax()), y1 = static_cast<float>(_clip.YMax());
    // With `replace` set, a transparent colour still has an effect, so it is not skipped as in
    // FillRect.
    AddQuad(nullptr, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {}, color, true);
}

void RenderTarget::FillRect(const PixelRect& rect, Color color) {
    PixelRect r = rect.Intersect(_clip);
    if (r.IsEmpty() || color.a <= 0.0f) return;
    auto x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
    auto x1 = static_cast<float>(r.XMax()), y1 = static_cast<float>(r.YMax());
    AddQuad(nullptr, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {}, color);
}

void RenderTarget::DrawImage(const Texture& image, int x, int y, Color tint) {
    if (tint.a <= 0.0f) return;
    auto x0 = static_cast<float>(x), y0 = static_cast<float>(y);
    auto x1 = x0 + static_cast<float>(image.Width()), y1 = y0 + static_cast<float>(image.Height());
    AddQuad(&image, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, tint);
}

void RenderTarget::DrawSprite(const Sprite& sprite, const Matrix2D& localToPixels,
                              const SpriteDrawOptions& options) {
    if (options.tint.a <= 0.0f || _clip.IsEmpty() || !sprite.GetTexture()) return;
    const Texture& texture = *sprite.GetTexture();
    const Rect& region = sprite.TextureRect();
    Vector2 pivot = sprite.PivotPixels();
    float sx = (options.flipX ? -1.0f : 1.0f) / sprite.PixelsPerUnit();
    float sy = (options.flipY ? -1.0f : 1.0f) / sprite.PixelsPerUnit();
    // Texel of the region (v down from its top) -> local units (y up, origin at the pivot).
    Matrix2D texelToLocal{sx, 0.0f, 0.0f, -sy, -pivot.x * sx, (region.height - pivot.y) * sy};
    // For a 32 x 32 region with pivot (16, 16) and 16 pixels per unit, texelToLocal takes texel
    // (0, 0) to (-1, 1) and (32, 32) to (1, -1). A flip makes sx or sy negative, which mirrors the
    // picture around the pivot.
    Matrix2D texelToPixels = localToPixels * texelToLocal;
    const Vector2 extent[4] = {
        {0.0f, 0.0f}, {region.width, 0.0f}, {region.width, region.height}, {0.0f, region.height}};
    Vector2 corners[4];
    for (int k = 0; k < 4; ++k) corners[k] = texelToPixels.MultiplyPoint(extent[k]);

    bool repeat = options.textureOffset != Vector2{} || options.textureScale != Vector2{1.0f, 1.0f};
    if (!repeat) {
        const auto w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
        Vector2 uv[4];
        for (int k = 0; k < 4; ++k) uv[k] = {(region.x + extent[k].x) / w, (region.y + extent[k].y) / h};
        AddQuad(&texture, corners, uv, options.tint);
        return;
    }
    // The picture scrolls by the offset (y up) and repeats `textureScale` times across the region.
    Vertex quad[4];
    for (int k = 0; k < 4; ++k) {
        // With a scale of 2, a region 32 wide is sampled over 64 texels, giving two repeats. The y
        // offset is subtracted because texel rows run downwards: 0.25 of a height of 32 starts 8
        // texels higher.
        Vector2 sample{
            region.x + extent[k].x * options.textureScale.x + options.textureOffset.x * region.width,
            region.y + extent[k].y * options.textureScale.y - options.textureOffset.y * region.height};
        quad[k] = {corners[k], sample, options.tint};
    }
    _tiled.clear();
    TilePolygon(quad, region, _tiled);
    AddTriangles(_tiled, &texture);
}

void RenderTarget::DrawTriangles(std::span<const Vertex> vertices, const Texture* texture, bool repeat) {
    if (_clip.IsEmpty() || vertices.size() < 3) return;
    if (!repeat || texture == nullptr) {
        AddTriangles(vertices, texture);
        return;
    }
    _tiled.clear();
    Rect whole{0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // Each triangle is cut on its own, but the pieces of all of them collect in _tiled and are
    // added together.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) TilePolygon(vertices.subspan(i, 3), whole, _tiled);
    AddTriangles(_tiled, texture);
}

void RenderTarget::AddTriangles(std::span<const Vertex> vertices, const Texture* texture) {
    // Leaves out an incomplete triangle at the end: 8 vertices give 6.
    const size_t count = vertices.size() - vertices.size() % 3;
    if (count == 0) return;
    const float invW = texture ? 1.0f / static_cast<float>(texture->Width()) : 0.0f;
    const float invH = texture ? 1.0f / static_cast<float>(texture->Height()) : 0.0f;
    _scratch.resize(count);
    _scratchIndices.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        _scratch[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x * invW, v.uv.y * invH}};
        // The corners are not shared between triangles, so the indices just count up.
        _scratchIndices[i] = static_cast<int>(i);
    }
    _list.Add(texture, ClipRect(), false, _scratch, _scratchIndices);
}

}  // namespace engine
