/*
 * Draws a sprite, or a plain coloured rectangle without one, as a stretched, nine-part or partly
 * filled shape. Draw picks the path by type; the sliced and filled paths collect triangles in a
 * Mesh, working in the object's space and converting each point to target pixels as it is added.
 * DrawRect gives the area that is painted and also serves the alpha test in Raycast, so clicks
 * match what a preserved aspect shows.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Texel coordinates of a point given in fractions of the sprite's region (y up from its bottom).
Vector2 TexelAt(const Sprite* sprite, Vector2 fraction) {
    if (sprite == nullptr) return {};
    const Rect& region = sprite->TextureRect();
    // Texture rows run downward while fractions run upward, so y is flipped: fraction 0 is the
    // region's bottom row and 1 its top.
    return {region.x + fraction.x * region.width, region.y + (1.0f - fraction.y) * region.height};
}

// Collects triangles in target pixels.
struct Mesh {
    Matrix2D localToTarget;
    Color color;
    std::vector<Vertex> vertices;

    void Add(Vector2 local, Vector2 uv) {
        vertices.push_back({localToTarget.MultiplyPoint(local), uv, color});
    }
    void Quad(Rect local, Rect uv) {
        Vector2 p[4] = {{local.XMin(), local.YMin()},
                        {local.XMax(), local.YMin()},
                        {local.XMax(), local.YMax()},
                        {local.XMin(), local.YMax()}};
        Vector2 t[4] = {
            {uv.XMin(), uv.YMin()}, {uv.XMax(), uv.YMin()}, {uv.XMax(), uv.YMax()}, {uv.XMin(), uv.YMax()}};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        for (int k : {0, 1, 2, 0, 2, 3}) Add(p[k], t[k]);
    }
    void Draw(RenderTarget& target, const Sprite* sprite) const {
        target.DrawTriangles(vertices, sprite ? sprite->GetTexture().get() : nullptr);
    }
};

}  // namespace

void Image::SetFillAmount(float amount) {
    _fillAmount = Mathf::Clamp01(amount);
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // The lower bound keeps the division in DrawSliced away from zero.
    _pixelsPerUnitMultiplier = std::max(multiplier, 0.01f);
}

float Image::PixelsPerUnit() const {
    const Sprite* sprite = ActiveSprite().get();
    const Canvas* canvas = GetCanvas();
    float reference = canvas != nullptr ? canvas->ReferencePixelsPerUnit() : 100.0f;
    // Texels per canvas unit: a sprite of 200 pixels per unit with a reference of 100 gives 2, so
    // 64 texels prefer 32 units.
    return sprite != nullptr ? sprite->PixelsPerUnit() / reference : 1.0f;
}

Vector2 Image::PreferredSize() const {
    const Sprite* sprite = ActiveSprite().get();
    if (sprite == nullptr) return {};
    return sprite->TextureRect().Size() / PixelsPerUnit();
}

void Image::SetNativeSize() {
    if (!ActiveSprite()) return;
    RectTransform& rect = GetRectTransform();
    // The anchors are brought together first, so that the size delta alone sets the size, whatever
    // the parent's size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(PreferredSize());
}

Rect Image::DrawRect() const {
    const RectTransform& transform = GetRectTransform();
    Rect r = transform.GetRect();
    const Sprite* sprite = ActiveSprite().get();
    // Sliced images fill the whole rectangle, since their borders already keep the corners in
    // shape. The size checks keep zero out of the ratios below.
    if (!_preserveAspect || _type == Type::Sliced || sprite == nullptr || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    Vector2 size = sprite->TextureRect().Size();
    if (size.x <= 0.0f || size.y <= 0.0f) return r;
    float spriteRatio = size.x / size.y, rectRatio = r.width / r.height;
    Vector2 pivot = transform.Pivot();
    // A sprite wider than the rectangle keeps the full width and loses height. With a 2:1 sprite
    // in a 100 by 100 rectangle the height becomes 50, and a pivot of 0.5 moves y up by 25, which
    // centres it.
    if (spriteRatio > rectRatio) {
        float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

void Image::Draw(const UIDrawContext& context) {
    const Sprite* sprite = ActiveSprite().get();
    Rect rect = DrawRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    // A sliced image without a sprite falls through to the plain rectangle below, while a filled
    // one keeps its fill shape even without a sprite.
    if (_type == Type::Sliced && sprite != nullptr) return DrawSliced(context, sprite, rect);
    if (_type == Type::Filled) return DrawFilled(context, sprite, rect);
    Matrix2D localToTarget = LocalToTarget(context);
    if (sprite == nullptr) {
        Mesh mesh{localToTarget, DrawColor(context), {}};
        mesh.Quad(rect, {});
        mesh.Draw(context.target, nullptr);
        return;
    }
    // The sprite's own space (units about its pivot) stretched onto the rectangle.
    Rect bounds = sprite->Bounds();
    float sx = rect.width / bounds.width, sy = rect.height / bounds.height;
    // The offset puts the sprite's left and bottom edges on the rectangle's: with bounds from -0.5
    // to 0.5 and a rectangle at x 10 of width 200, the scale is 200 and the offset 110, so -0.5
    // lands on 10.
    Matrix2D spriteToLocal{sx, 0.0f, 0.0f, sy, rect.x - bounds.x * sx, rect.y - bounds.y * sy};
    SpriteDrawOptions options;
    options.tint = DrawColor(context);
    context.target.DrawSprite(*sprite, localToTarget * spriteToLocal, options);
}

void Image::DrawSliced(const UIDrawContext& context, const Sprite* sprite, const Rect& rect) const {
    const Rect& region = sprite->TextureRect();
    float toLocal = 1.0f / (PixelsPerUnit() * _pixelsPerUnitMultiplier);
    float left = _border.left * toLocal, right = _border.right * toLocal;
    float bottom = _border.bottom * toLocal, top = _border.top * toLocal;
    // Borders wider than the rectangle shrink together.
    if (left + right > rect.width && left + right > 0.0f) {
        // Left and right borders of 30 each in a width of 40 are scaled by 2/3 to 20 each, which
        // leaves no middle column.
        float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.XMin(), rect.XMin() + left, rect.XMax() - right, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + bottom, rect.YMax() - top, rect.YMax()};
    // The texture cuts use the unshrunk borders, so a shrunken corner shows its whole picture
    // squeezed, not cropped.
    const float us[4] = {0.0f, _border.left / region.width, 1.0f - _border.right / region.width, 1.0f};
    const float vs[4] = {0.0f, _border.bottom / region.height, 1.0f - _border.top / region.height, 1.0f};
    Mesh mesh{LocalToTarget(context), DrawColor(context), {}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !_fillCenter) continue;
            Rect local = Rect::MinMax(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            // Drops the cells of absent borders; with no borders at all only the centre is drawn.
            if (local.width <= 0.0f || local.height <= 0.0f) continue;
            Vector2 t0 = TexelAt(sprite, {us[column], vs[row]}),
                    t1 = TexelAt(sprite, {us[column + 1], vs[row + 1]});
            mesh.Quad(local, Rect::MinMax(t0.x, t0.y, t1.x, t1.y));
        }
    }
    mesh.Draw(context.target, sprite);
}

void Image::DrawFilled(const UIDrawContext& context, const Sprite* sprite, const Rect& rect) const {
    std::vector<Vector2> polygon = ImageFill::Polygon(_fillMethod, _fillOrigin, _fillClockwise, _fillAmount);
    // An empty fill, or one too thin to form a triangle, draws nothing.
    if (polygon.size() < 3) return;
    Mesh mesh{LocalToTarget(context), DrawColor(context), {}};
    auto local = [&](Vector2 f) { return Vector2{rect.x + f.x * rect.width, rect.y + f.y * rect.height}; };
    // A fan around the first point: five points give three triangles. This relies on the whole
    // polygon being visible from that point.
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        // The same fraction places the point and picks the texel, so filling uncovers the sprite
        // without stretching it.
        for (Vector2 f : {polygon[0], polygon[i], polygon[i + 1]}) mesh.Add(local(f), TexelAt(sprite, f));
    }
    mesh.Draw(context.target, sprite);
}

bool Image::Raycast(Vector2 localPoint) const {
    Rect rect = GetRectTransform().GetRect();
    if (!rect.Contains(localPoint)) return false;
    const Sprite* sprite = ActiveSprite().get();
    // Without a positive threshold, or without pixels to test, the whole rectangle takes the hit,
    // margins left by a preserved aspect included.
    if (_alphaHitThreshold <= 0.0f || sprite == nullptr || !sprite->GetTexture()) return true;
    Rect drawn = DrawRect();
    if (!drawn.Contains(localPoint)) return false;
    Vector2 fraction{(localPoint.x - drawn.x) / drawn.width, (localPoint.y - drawn.y) / drawn.height};
    Vector2 texel = TexelAt(sprite, fraction);
    const Texture& texture = *sprite->GetTexture();
    // A point on the far edge can give an index one past the end: at fraction y 0, a region
    // covering all 64 rows yields 64, which becomes 63.
    int x = std::clamp(static_cast<int>(texel.x), 0, texture.Width() - 1);
    int y = std::clamp(static_cast<int>(texel.y), 0, texture.Height() - 1);
    return texture.GetPixel(x, y).a >= _alphaHitThreshold;
}

}  // namespace engine
