#pragma once

#include <optional>

#include "engine/math/Matrix2D.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform;

// Conversions between screen pixels (from the lower-left corner) and screen elements, through the canvas the
// element belongs to (its camera for camera-space and world-space canvases). An element outside any canvas
// is taken to be in screen pixels.
class RectTransformUtility {
public:
    // The screen point in the element's own space; nullopt when the canvas mapping is degenerate.
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                     Vector2 screenPoint);
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                     Vector2 screenPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    // Where a world point of the element's canvas shows on the screen.
    static Vector2 WorldToScreenPoint(const RectTransform& rect, Vector3 worldPoint);

private:
    static Matrix2D WorldToScreen(const RectTransform& rect);
};

}  // namespace engine
