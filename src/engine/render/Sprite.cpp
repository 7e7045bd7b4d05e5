/*
 * Validates a sprite's texture, scale and region once, in the constructor, so that its size and
 * bounds can be computed without further checks.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

Sprite::Sprite(std::shared_ptr<const Texture> texture, Rect region, Vector2 pivot, float pixelsPerUnit,
               std::string name)
    : _texture(std::move(texture)),
      _region(region),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit),
      _name(std::move(name)) {
    if (!_texture) throw std::invalid_argument("Sprite '" + _name + "': no texture");
    // Written as a negated comparison so that NaN is refused along with zero and negatives; Size()
    // divides by this value.
    if (!(_pixelsPerUnit > 0.0f))
        throw std::invalid_argument("Sprite '" + _name + "': pixels per unit must be > 0");
    auto w = static_cast<float>(_texture->Width());
    auto h = static_cast<float>(_texture->Height());
    if (_region.width <= 0.0f || _region.height <= 0.0f) _region = {0.0f, 0.0f, w, h};
    // Keep the region inside the texture so drawing never reads outside it.
    float x0 = std::clamp(_region.x, 0.0f, w), y0 = std::clamp(_region.y, 0.0f, h);
    // With a 64 texel wide texture, x 48 and width 32 are cut to 48..64, width 16. A region
    // starting at 70 collapses to 64..64 and is refused below.
    float x1 = std::clamp(_region.XMax(), x0, w), y1 = std::clamp(_region.YMax(), y0, h);
    _region = Rect::MinMax(x0, y0, x1, y1);
    if (_region.width <= 0.0f || _region.height <= 0.0f)
        throw std::invalid_argument("Sprite '" + _name + "': region lies outside the texture");
}

Rect Sprite::Bounds() const {
    Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
