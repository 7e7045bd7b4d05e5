#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix2D.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// Whole-pixel rectangle in target pixels (origin top-left, y down).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int XMax() const { return x + width; }
    int YMax() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersect(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

struct SpriteDrawOptions {
    Color tint = Color::White();
    bool flipX = false;
    bool flipY = false;
    // Scrolls the picture inside the sprite's region, repeating it, in fractions of the region (y up).
    Vector2 textureOffset{};
    // Repeats the picture this many times across the region.
    Vector2 textureScale{1.0f, 1.0f};
};

// One corner of a triangle: a position in target pixels, a texel coordinate, and a straight-alpha colour.
struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White();
};

// What renderers draw on: it records their drawing as SDL draw calls into a draw list, which a backend
// replays (see DrawListPlayer). Coordinates are target pixels (origin top-left, y down); everything drawn is
// clipped to the clip rectangle.
class RenderTarget {
public:
    RenderTarget(int width, int height);

    int Width() const { return _list.Width(); }
    int Height() const { return _list.Height(); }
    // Starts over on an empty list of the given size.
    void Reset(int width, int height);
    // Changes at every Reset: what was drawn at another serial is no longer in the list.
    uint64_t Serial() const { return _serial; }
    // True when the list will be filled in software, where drawing a big, unchanging fill once into a
    // picture and copying that pays off; a graphics card fills it faster than it reads a big picture.
    bool PrefersPictures() const { return _prefersPictures; }
    void SetPrefersPictures(bool prefers) { _prefersPictures = prefers; }
    const DrawList& List() const { return _list; }

    // Limits drawing to a rectangle (it is intersected with the target); nullopt draws everywhere.
    void SetClip(std::optional<PixelRect> clip);
    PixelRect Clip() const { return _clip; }

    // Replaces the pixels inside the clip rectangle.
    void Clear(Color color);
    // Blends a solid rectangle.
    void FillRect(const PixelRect& rect, Color color);

    // Draws a sprite given the mapping from its local space (world units, y up, origin at the pivot) to
    // pixels.
    void DrawSprite(const Sprite& sprite, const Matrix2D& localToPixels,
                    const SpriteDrawOptions& options = {});
    // Blends a picture at whole-pixel position (x, y) at its own size, tinted.
    void DrawImage(const Texture& image, int x, int y, Color tint = Color::White());
    // Draws triangles (each three vertices), coloured by the vertices and, when given, textured.
    // With `repeat` the texel coordinates wrap around the texture; otherwise they clamp to its edge.
    void DrawTriangles(std::span<const Vertex> vertices, const Texture* texture = nullptr,
                       bool repeat = false);

private:
    void AddQuad(const Texture* texture, const Vector2 (&corners)[4], const Vector2 (&uv)[4], Color color,
                 bool replace = false);
    void AddTriangles(std::span<const Vertex> vertices, const Texture* texture);
    SDL_Rect ClipRect() const { return {_clip.x, _clip.y, _clip.width, _clip.height}; }

    DrawList _list;
    uint64_t _serial = 0;
    bool _prefersPictures = true;
    PixelRect _clip;
    std::vector<SDL_Vertex> _scratch;
    std::vector<int> _scratchIndices;
    std::vector<Vertex> _tiled;
};

}  // namespace engine
