#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraProjection.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic 2D camera: it sees `OrthographicSize` world units above and below its position, and as far
// sideways as the aspect of its part of the screen allows. Position and z rotation come from its transform.
// Screen points are pixels from the screen's lower-left corner; viewport points are 0..1 across the camera's
// rectangle; z is the distance from the camera (world z minus the camera's z).
class Camera final : public Component {
public:
    // The first camera, in creation order, that is enabled on an active object tagged "MainCamera"; or null.
    static Camera* Main();
    // Every enabled camera, in creation order.
    static std::vector<Camera*> AllCameras();

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    // Cameras draw lowest depth first; the later ones draw over the earlier.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    // Bit n lets objects on layer n through.
    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    // The camera's part of the screen, in fractions of it (the whole screen by default).
    Rect ViewportRect() const { return _viewport; }
    void SetViewportRect(Rect rect) { _viewport = rect; }

    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The camera's mapping as it stands now.
    CameraProjection Projection() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5.0f;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float _depth = -1.0f;
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    uint32_t _cullingMask = 0xFFFFFFFFu;
    Rect _viewport{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
