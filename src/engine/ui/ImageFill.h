#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

namespace engine {

// The part of an image a fill leaves visible, as a polygon in the unit square (0..1 across the image, y up)
// that fans out from its first point; empty for nothing. Radial fills sweep about the centre (360), the
// middle of an edge (180) or a corner (90), measured in the square, so a fill of a quarter covers a quarter
// of the image.
class ImageFill {
public:
    static std::vector<Vector2> Polygon(Image::FillMethod method, int origin, bool clockwise, float amount);
};

}  // namespace engine
