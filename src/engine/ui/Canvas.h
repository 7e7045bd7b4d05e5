#pragma once

#include <string>

#include "engine/math/Matrix2D.h"
#include "engine/math/Rect.h"
#include "engine/render/ScreenSpaceDrawer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;

enum class RenderMode {
    // Over everything, in screen pixels.
    ScreenSpaceOverlay,
    // Sized to a camera's part of the screen and placed in its world (falls back to the overlay without one).
    ScreenSpaceCamera,
    // A rectangle in the world like any object, seen through its camera (or the main camera).
    WorldSpace,
};

// The root of a tree of screen elements: it draws the graphics below it, in hierarchy order, after the world
// (see RenderSystem), and takes part in pointer raycasts. Canvases draw and take pointers by their sort
// order: overlay canvases over the others, then by sorting layer and sorting order, equal ones in the order
// they were enabled. A canvas inside another belongs to that one unless it overrides sorting, in which case
// it draws on its own with its own order. Disabling a canvas hides everything below it (nested canvases
// included) and takes it out of raycasts without deactivating anything.
//
// A root canvas in screen space sizes its RectTransform to the screen (or its camera's rectangle) divided by
// its scale factor, which a CanvasScaler on the same object sets. Its elements' world units are then screen
// pixels (overlay) or world units of the camera (camera space).
class Canvas final : public Component, public ScreenSpaceDrawer {
public:
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    // How far in front of its camera a camera-space canvas stands.
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }

    // Screen pixels per canvas unit of a root canvas (a CanvasScaler keeps it up to date).
    float ScaleFactor() const { return RootCanvas()._scaleFactor; }
    void SetScaleFactor(float factor);
    // Sprite texels per canvas unit at a sprite's own pixels per unit; images use it for their native size.
    float ReferencePixelsPerUnit() const { return RootCanvas()._referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit);

    // No canvas above it.
    bool IsRootCanvas() const;
    const Canvas& RootCanvas() const;
    Canvas& RootCanvas();
    // Draws its own elements: a root canvas, or a nested one that overrides sorting.
    bool DrawsItself() const;
    // Enabled on an active object, and every canvas above it enabled too.
    bool IsShown() const;
    // The sorting layer's place in the project's table.
    int SortingLayerIndex() const;

    // The root's screen mode, resolved: camera space without a camera is the overlay.
    RenderMode EffectiveRenderMode() const;
    // The camera that sees the canvas, or null for the overlay.
    Camera* EffectiveCamera() const;
    // Maps the canvas's world space to screen pixels (counted from the lower-left corner).
    Matrix2D WorldToScreen() const;
    // The screen pixels a root screen-space canvas covers.
    Rect PixelRect() const;

    // Sizes and places a root screen-space canvas. Runs before the canvas draws or takes a pointer, and when
    // its scaler changes; world-space and nested canvases keep their own rectangles.
    void UpdateRootRect();
    // Lays out every shown canvas now (layout groups, fitters, element positions).
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;

    DrawOrder ScreenDrawOrder() const override;
    void DrawScreen(RenderTarget& target) override;

    Canvas() = default;
    Canvas(const Canvas& other) = default;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    std::string _sortingLayerName = "Default";
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
    float _referencePixelsPerUnit = 100.0f;
};

}  // namespace engine
