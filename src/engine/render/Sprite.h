#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a texture placed in the world: the pivot (0..1 of the region, from its lower-left corner) sits
// at the owner's origin and `PixelsPerUnit` texels make one world unit.
class Sprite {
public:
    // `region` is in texels with y measured from the texture's top row; an empty region means the whole
    // texture.
    Sprite(std::shared_ptr<const Texture> texture, Rect region = {}, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, std::string name = {});

    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    const Rect& TextureRect() const { return _region; }
    Vector2 Pivot() const { return _pivot; }
    // The pivot in texels from the region's lower-left corner.
    Vector2 PivotPixels() const { return {_pivot.x * _region.width, _pivot.y * _region.height}; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const std::string& Name() const { return _name; }

    // Size in world units at scale 1.
    Vector2 Size() const { return {_region.width / _pixelsPerUnit, _region.height / _pixelsPerUnit}; }
    // Local bounds in world units around the pivot.
    Rect Bounds() const;

private:
    std::shared_ptr<const Texture> _texture;
    Rect _region;
    Vector2 _pivot;
    float _pixelsPerUnit;
    std::string _name;
};

}  // namespace engine
