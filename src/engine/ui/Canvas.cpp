/*
 * Resolves how a canvas maps to the screen, keeps a root screen-space canvas sized and placed to
 * match, and draws its graphics. Mode, camera and scale come from the root canvas, found by
 * walking up the parents on each query, while the sorting order stays the canvas's own.
 * UpdateRootRect has to run before the draw list is built, because layout and clip rectangles
 * depend on the root's size and scale. Enabling registers the canvas with the canvas and render
 * systems, and disabling takes it out again.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Overlay canvases draw over every sorting layer.
constexpr int OverlayLayer = 1 << 20;

Matrix2D FlipToTarget(float height) {
    return {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, height};
}

// The search starts at the parent object so that a canvas is not taken for its own parent, which
// would keep the loops in RootCanvas and IsShown from ending.
const Canvas* ParentCanvas(const Canvas& canvas) {
    const Transform* parent = canvas.GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponentInParent<Canvas>(true) : nullptr;
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    if (IsActiveAndEnabled()) UpdateRootRect();
}

Camera* Canvas::WorldCamera() const {
    return _worldCamera.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
    if (IsActiveAndEnabled()) UpdateRootRect();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    if (IsActiveAndEnabled()) UpdateRootRect();
}

void Canvas::SetScaleFactor(float factor) {
    // The floor keeps the division by the scale in UpdateRootRect finite. An active CanvasScaler
    // on a root screen-space canvas overwrites the value there.
    _scaleFactor = std::max(factor, 0.01f);
    if (IsActiveAndEnabled()) UpdateRootRect();
}

void Canvas::SetReferencePixelsPerUnit(float pixelsPerUnit) {
    _referencePixelsPerUnit = std::max(pixelsPerUnit, 0.0001f);
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* parent = ParentCanvas(*root)) root = parent;
    return *root;
}

Canvas& Canvas::RootCanvas() {
    return const_cast<Canvas&>(std::as_const(*this).RootCanvas());
}

bool Canvas::DrawsItself() const {
    return _overrideSorting || IsRootCanvas();
}

bool Canvas::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    for (const Canvas* c = ParentCanvas(*this); c != nullptr; c = ParentCanvas(*c))
        if (!c->Enabled()) return false;
    return true;
}

int Canvas::SortingLayerIndex() const {
    return SortingLayers::IndexOf(_sortingLayerName);
}

// An inactive camera counts as none. In camera space that leaves null, which EffectiveRenderMode
// turns into the overlay; in world space the main camera steps in. An overlay gives null even when
// a camera is assigned.
Camera* Canvas::EffectiveCamera() const {
    const Canvas& root = RootCanvas();
    Camera* camera = root._worldCamera.Get();
    if (camera != nullptr && !camera->IsActiveAndEnabled()) camera = nullptr;
    switch (root._renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return camera;
        case RenderMode::WorldSpace:
            return camera != nullptr ? camera : Camera::Main();
    }
    return nullptr;
}

RenderMode Canvas::EffectiveRenderMode() const {
    RenderMode mode = RootCanvas()._renderMode;
    if (mode == RenderMode::ScreenSpaceCamera && EffectiveCamera() == nullptr)
        return RenderMode::ScreenSpaceOverlay;
    return mode;
}

Matrix2D Canvas::WorldToScreen() const {
    Camera* camera = EffectiveCamera();
    if (camera == nullptr) return {};
    auto height = static_cast<float>(Screen::Height());
    // The projection gives pixels with y down, so the flip is applied last to count y from the
    // bottom.
    return FlipToTarget(height) * camera->Projection().WorldToTarget(height);
}

Rect Canvas::PixelRect() const {
    if (Camera* camera = EffectiveCamera();
        camera != nullptr && RootCanvas()._renderMode == RenderMode::ScreenSpaceCamera)
        return camera->PixelRect();
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// For an overlay of 1920 by 1080 pixels with scale 2, the size becomes 960 by 540 units, the
// centre (960, 540) and the world scale 2, so the units cover the same pixels again.
void Canvas::UpdateRootRect() {
    if (!IsRootCanvas()) return;
    RenderMode mode = EffectiveRenderMode();
    if (mode == RenderMode::WorldSpace) return;
    Rect pixels = PixelRect();
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->IsActiveAndEnabled()) {
        _scaleFactor = std::max(scaler->ScaleFor(pixels.Size()), 0.01f);
        _referencePixelsPerUnit = scaler->ReferencePixelsPerUnit();
    }
    Transform& transform = GetTransform();
    Vector3 centre{pixels.Center().x, pixels.Center().y, 0.0f};
    float worldScale = _scaleFactor;
    float angle = 0.0f;
    if (mode == RenderMode::ScreenSpaceCamera) {
        // Not null here, since the mode resolves to camera space only with an active camera.
        Camera* camera = EffectiveCamera();
        const Transform& cameraTransform = camera->GetTransform();
        Vector3 cameraPosition = cameraTransform.Position();
        centre = {cameraPosition.x, cameraPosition.y, cameraPosition.z + _planeDistance};
        // Fits the canvas height to the camera's view height. With orthographic size 5, 1080
        // pixels and scale 2, the world scale is 2 * 10 / 1080, and the canvas's 540 units span 10
        // world units.
        worldScale *= pixels.height > 0.0f ? 2.0f * camera->OrthographicSize() / pixels.height : 1.0f;
        angle = cameraTransform.WorldAngle();
    }

    RectTransform& rect = RectTransform::Of(GetGameObject());
    // This runs before every draw, so each setter from here on is called only when its value
    // differs.
    if (rect.AnchorMin() != Vector2::Zero() || rect.AnchorMax() != Vector2::Zero()) rect.SetAnchors({}, {});
    if (rect.Pivot() != Vector2{0.5f, 0.5f}) rect.SetPivot({0.5f, 0.5f});
    Vector2 size = pixels.Size() / _scaleFactor;
    if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
    if (transform.Position() != centre) transform.SetPosition(centre);
    if (transform.WorldAngle() != angle) transform.SetRotation(Quaternion::AngleZ(angle));
    // Divides out the parent's scale: under a parent of scale 2, a world scale of 1 needs a local
    // scale of 0.5. A zero parent scale leaves the value undivided.
    Vector3 parentScale = transform.Parent() ? transform.Parent()->LossyScale() : Vector3::One();
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    Vector3 localScale{divide(worldScale, parentScale.x), divide(worldScale, parentScale.y), 1.0f};
    if (transform.LocalScale() != localScale) transform.SetLocalScale(localScale);
}

void Canvas::ForceUpdateCanvases() {
    CanvasSystem* system = CanvasSystem::Find();
    if (system == nullptr) return;
    auto height = static_cast<float>(Screen::Height());
    for (Canvas* canvas : system->DrawUnits()) {
        canvas->RootCanvas().UpdateRootRect();
        // The returned list is dropped; building it is what runs the layout controllers.
        CanvasDrawList::Build(*canvas, FlipToTarget(height) * canvas->RootCanvas().WorldToScreen());
    }
}

void Canvas::OnEnable() {
    Runtime& runtime = Runtime::Require();
    runtime.GetOrAddSystem<CanvasSystem>().Add(*this);
    runtime.GetOrAddSystem<RenderSystem>().AddScreenDrawer(*this);
    runtime.GetOrAddSystem<EventSystem>();
    RectTransform::Of(GetGameObject());
    UpdateRootRect();
}

void Canvas::OnDisable() {
    Runtime& runtime = Runtime::Require();
    if (auto* system = runtime.GetSystem<CanvasSystem>()) system->Remove(*this);
    if (auto* render = runtime.GetSystem<RenderSystem>()) render->RemoveScreenDrawer(*this);
}

DrawOrder Canvas::ScreenDrawOrder() const {
    // A nested canvas takes the overlay layer from its root's mode but sorts there by its own
    // order.
    if (RootCanvas().EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay)
        return {OverlayLayer, _sortingOrder};
    return {SortingLayerIndex(), _sortingOrder};
}

void Canvas::DrawScreen(RenderTarget& target) {
    if (!DrawsItself() || !IsShown()) return;
    Canvas& root = RootCanvas();
    root.UpdateRootRect();
    const Matrix2D worldToTarget = FlipToTarget(static_cast<float>(target.Height())) * root.WorldToScreen();
    for (const CanvasDrawItem& item : CanvasDrawList::Build(*this, worldToTarget)) {
        if (!item.drawn || item.alpha <= 0.0f) continue;
        target.SetClip(item.clip);
        UIDrawContext context{target, worldToTarget, item.alpha};
        RunGuarded("Drawing a screen element", [&] { item.graphic->Draw(context); });
    }
    // The clip is state of the target and would otherwise carry over to whatever is drawn next.
    target.SetClip(std::nullopt);
}

}  // namespace engine
