/*
 * Maps world points to a camera's viewport and screen and back, with viewport coordinates as the
 * step in between. The constructor computes sine and cosine once and forces size and rectangle
 * above zero, which the divisions in the other methods rely on. WorldToTarget packs the world to
 * screen mapping into one matrix and turns it upside down for rows counted from the top.
 */
#include "engine/render/CameraProjection.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Bounds.h"

namespace engine {

CameraProjection::CameraProjection(Vector2 position, float rotationDegrees, float size, Rect pixelRect)
    : _position(position),
      _cos(std::cos(rotationDegrees * Mathf::Deg2Rad)),
      _sin(std::sin(rotationDegrees * Mathf::Deg2Rad)),
      // A zero or negative size or rectangle would divide by zero; keep them tiny instead.
      _size(std::max(size, 1e-4f)),
      _pixelRect{pixelRect.x, pixelRect.y, std::max(pixelRect.width, 1.0f),
                 std::max(pixelRect.height, 1.0f)} {}

Vector2 CameraProjection::WorldToViewport(Vector2 world) const {
    Vector2 d = world - _position;
    // Into the camera's own axes (inverse rotation).
    Vector2 local{_cos * d.x + _sin * d.y, -_sin * d.x + _cos * d.y};
    // The view is 2 * size units high, and that times the aspect wide: at size 5 and aspect 2, a
    // point 5 units to the camera's right gives 5 / 20 + 0.5 = 0.75.
    return {local.x / (2.0f * _size * Aspect()) + 0.5f, local.y / (2.0f * _size) + 0.5f};
}

Vector2 CameraProjection::ViewportToWorld(Vector2 viewport) const {
    Vector2 local{(viewport.x - 0.5f) * 2.0f * _size * Aspect(), (viewport.y - 0.5f) * 2.0f * _size};
    return {_position.x + _cos * local.x - _sin * local.y, _position.y + _sin * local.x + _cos * local.y};
}

Vector2 CameraProjection::ViewportToScreen(Vector2 viewport) const {
    return {_pixelRect.x + viewport.x * _pixelRect.width, _pixelRect.y + viewport.y * _pixelRect.height};
}

Vector2 CameraProjection::ScreenToViewport(Vector2 screen) const {
    return {(screen.x - _pixelRect.x) / _pixelRect.width, (screen.y - _pixelRect.y) / _pixelRect.height};
}

Matrix2D CameraProjection::WorldToTarget(float targetHeight) const {
    float ppu = PixelsPerUnit();
    // screen = centre + ppu * R^-1 * (world - position); target row = height - screen y.
    Vector2 centre = _pixelRect.Center();
    Matrix2D toScreen{ppu * _cos, -ppu * _sin, ppu * _sin, ppu * _cos, 0.0f, 0.0f};
    // Where the camera's position lands before any translation; taking it off the centre puts the
    // camera in the middle of its rectangle.
    Vector2 shift = toScreen.MultiplyVector(_position);
    toScreen.tx = centre.x - shift.x;
    toScreen.ty = centre.y - shift.y;
    // Has to act after toScreen, as it works on screen y: with a target 400 tall, 240 becomes row
    // 160.
    Matrix2D flip{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, targetHeight};
    return flip * toScreen;
}

Rect CameraProjection::VisibleWorldBounds() const {
    // Under rotation any corner can be the outermost, so all four are needed: a 10 by 10 view
    // turned by 45 degrees has bounds about 14.1 a side.
    const Vector2 corners[4] = {ViewportToWorld({0, 0}), ViewportToWorld({1, 0}), ViewportToWorld({0, 1}),
                                ViewportToWorld({1, 1})};
    return BoundingRect(corners);
}

}  // namespace engine
