/*
 * Finds cameras through the render system's list and converts points between screen, viewport and
 * world. Enabling a camera registers it there and disabling removes it, which is what Main and
 * AllCameras depend on. Each conversion builds a fresh projection from the current transform, size
 * and pixel rectangle, so nothing has to be updated when the camera moves or the screen changes
 * size. The projection maps x and y, while z is handled here.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Camera* Camera::Main() {
    for (Camera* camera : AllCameras())
        if (camera->GetGameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    Runtime* runtime = Runtime::Current();
    RenderSystem* system = runtime != nullptr ? runtime->GetSystem<RenderSystem>() : nullptr;
    return system != nullptr ? system->Cameras() : std::vector<Camera*>{};
}

void Camera::SetOrthographicSize(float size) {
    // NaN fails the comparison too, so the negated test turns it away along with zero and negative
    // sizes; the old size stays.
    if (!(size > 0.0f)) {
        Debug::LogError("Camera \"" + GetGameObject().Name() + "\": the orthographic size must be above 0");
        return;
    }
    _orthographicSize = size;
}

Rect Camera::PixelRect() const {
    auto w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // The viewport is clipped to the screen, as a camera cannot draw outside it.
    float x0 = std::clamp(_viewport.XMin(), 0.0f, 1.0f), y0 = std::clamp(_viewport.YMin(), 0.0f, 1.0f);
    // Using x0 and y0 as the lower limits keeps the width and height from going negative.
    float x1 = std::clamp(_viewport.XMax(), x0, 1.0f), y1 = std::clamp(_viewport.YMax(), y0, 1.0f);
    // Edges are rounded, not sizes, so cameras that share an edge leave no gap: on 801 pixels a
    // split at 0.5 falls at 400.5, becomes 401 and gives widths of 401 and 400.
    return Rect::MinMax(std::round(x0 * w), std::round(y0 * h), std::round(x1 * w), std::round(y1 * h));
}

int Camera::PixelWidth() const {
    return static_cast<int>(PixelRect().width);
}
int Camera::PixelHeight() const {
    return static_cast<int>(PixelRect().height);
}
float Camera::Aspect() const {
    // The projection's rectangle is at least one pixel a side, so an empty PixelRect causes no
    // division by zero here.
    return Projection().Aspect();
}

CameraProjection Camera::Projection() const {
    const Transform& t = GetTransform();
    return CameraProjection(t.Position().XY(), t.WorldAngle(), _orthographicSize, PixelRect());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 world = Projection().ScreenToWorld(screen.XY());
    // With the camera at z -10, a screen z of 10 gives world z 0.
    return {world.x, world.y, GetTransform().Position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 screen = Projection().WorldToScreen(world.XY());
    return {screen.x, screen.y, world.z - GetTransform().Position().z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector2 world = Projection().ViewportToWorld(viewport.XY());
    return {world.x, world.y, GetTransform().Position().z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector2 viewport = Projection().WorldToViewport(world.XY());
    return {viewport.x, viewport.y, world.z - GetTransform().Position().z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Vector2 viewport = Projection().ScreenToViewport(screen.XY());
    return {viewport.x, viewport.y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Vector2 screen = Projection().ViewportToScreen(viewport.XY());
    return {screen.x, screen.y, viewport.z};
}

void Camera::OnEnable() {
    Runtime::Require().GetOrAddSystem<RenderSystem>().Register(*this);
}

void Camera::OnDisable() {
    // Unlike OnEnable, this does not create a render system just to leave it.
    if (auto* system = Runtime::Require().GetSystem<RenderSystem>()) system->Unregister(*this);
}

}  // namespace engine
