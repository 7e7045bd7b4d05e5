#pragma once

#include "engine/math/Matrix2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The mapping of an orthographic 2D camera. Screen points are pixels from the screen's lower-left corner
// (y up); viewport points are 0..1 across the camera's own rectangle of the screen; world points are units.
class CameraProjection {
public:
    // `pixelRect`: the camera's rectangle of the screen in pixels; `size`: half the visible height in units.
    CameraProjection(Vector2 position, float rotationDegrees, float size, Rect pixelRect);

    float Size() const { return _size; }
    float Aspect() const { return _pixelRect.width / _pixelRect.height; }
    const Rect& PixelRect() const { return _pixelRect; }
    // Screen pixels per world unit.
    float PixelsPerUnit() const { return _pixelRect.height / (2.0f * _size); }

    Vector2 WorldToViewport(Vector2 world) const;
    Vector2 ViewportToWorld(Vector2 viewport) const;
    Vector2 ViewportToScreen(Vector2 viewport) const;
    Vector2 ScreenToViewport(Vector2 screen) const;
    Vector2 WorldToScreen(Vector2 world) const { return ViewportToScreen(WorldToViewport(world)); }
    Vector2 ScreenToWorld(Vector2 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }

    // World units to the pixels of a picture `targetHeight` tall whose rows run top to bottom.
    Matrix2D WorldToTarget(float targetHeight) const;
    // The axis-aligned world rectangle the camera sees (larger than the view when rotated).
    Rect VisibleWorldBounds() const;

private:
    Vector2 _position;
    float _cos;
    float _sin;
    float _size;
    Rect _pixelRect;
};

}  // namespace engine
