/*
 * Keeps the enabled canvases and derives both the drawing order and the raycast order from one
 * sorted list. A raycast goes through that list and each canvas's draw list backwards, so what is
 * drawn last is hit first. It rebuilds the root rectangle and the draw list before testing, so
 * hits match the current layout.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Screen pixels (y up) to the frame's pixels (y down), and back: the map is its own inverse.
Matrix2D FlipToTarget(float height) {
    return {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, height};
}

// The far edges are excluded: with x at 10 and XMax at 21, 20.9 is inside and 21 is not. An empty
// rectangle contains nothing.
bool Contains(const PixelRect& r, Vector2 p) {
    return p.x >= static_cast<float>(r.x) && p.x < static_cast<float>(r.XMax()) &&
           p.y >= static_cast<float>(r.y) && p.y < static_cast<float>(r.YMax());
}

}  // namespace

CanvasSystem* CanvasSystem::Find() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->GetSystem<CanvasSystem>() : nullptr;
}

void CanvasSystem::Add(Canvas& canvas) {
    // Removing the canvas before appending it prevents duplicates and moves it to the end of the
    // enabling order. References whose canvas is gone are dropped along the way.
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return c.Get() == &canvas || !c; });
    _canvases.emplace_back(&canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return c.Get() == &canvas || !c; });
}

std::vector<Canvas*> CanvasSystem::DrawUnits() const {
    struct Keyed {
        DrawOrder order;
        size_t sequence;
        Canvas* canvas;
    };
    std::vector<Keyed> keyed;
    for (size_t i = 0; i < _canvases.size(); ++i) {
        Canvas* canvas = _canvases[i].Get();
        if (canvas == nullptr || !canvas->DrawsItself() || !canvas->IsShown()) continue;
        keyed.push_back({canvas->ScreenDrawOrder(), i, canvas});
    }
    // The same order the render system draws them in: draw order, then the order they were added.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // std::sort does not keep equal elements in order, so the list index breaks ties.
        return std::tie(a.order, a.sequence) < std::tie(b.order, b.sequence);
    });
    std::vector<Canvas*> units;
    for (const Keyed& k : keyed) units.push_back(k.canvas);
    return units;
}

// Hits are appended to the results, which are not cleared first.
void CanvasSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    const auto height = static_cast<float>(Screen::Height());
    const Vector2 targetPoint = FlipToTarget(height).MultiplyPoint(screenPoint);
    std::vector<Canvas*> units = DrawUnits();
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        Canvas& canvas = **unit;
        Canvas& root = canvas.RootCanvas();
        root.UpdateRootRect();
        // A canvas seen through a camera takes no pointer outside that camera's part of the
        // screen.
        if (Camera* camera = root.EffectiveCamera(); camera && !camera->PixelRect().Contains(screenPoint))
            continue;
        const Matrix2D worldToTarget = FlipToTarget(height) * root.WorldToScreen();
        const Matrix2D targetToWorld = worldToTarget.Inverse();
        // Goes back through the same kind of map the canvas is drawn with, so the point lands on
        // what is seen there.
        const Vector2 worldPoint = targetToWorld.MultiplyPoint(targetPoint);
        std::vector<CanvasDrawItem> items = CanvasDrawList::Build(canvas, worldToTarget);
        for (size_t i = items.size(); i-- > 0;) {
            const CanvasDrawItem& item = items[i];
            // A graphic its groups have faded out entirely is not there for the pointer either.
            if (!item.graphic->RaycastTarget() || !item.blocksRaycasts || item.alpha <= 0.0f) continue;
            // Clips are counted in target pixels with y down, hence the flipped point here, while
            // the graphic's own test below wants the point in its local space.
            if (item.clip && !Contains(*item.clip, targetPoint)) continue;
            Matrix2D worldToLocal = item.graphic->GetTransform().WorldMatrix().Inverse();
            if (!item.graphic->Raycast(worldToLocal.MultiplyPoint(worldPoint))) continue;
            RaycastResult result;
            result.gameObject = &item.graphic->GetGameObject();
            result.sortingLayer = canvas.SortingLayerIndex();
            result.sortingOrder = canvas.SortingOrder();
            // The place in the draw list, so within one canvas a higher depth lies nearer the top.
            result.depth = static_cast<int>(i);
            result.screenPosition = screenPoint;
            result.worldPosition = {worldPoint.x, worldPoint.y, item.graphic->GetTransform().Position().z};
            results.push_back(result);
        }
    }
}

void CanvasSystem::OnRender() {
    const RenderSystem* render = Runtime::Require().GetSystem<RenderSystem>();
    // In frames that are drawn, DrawScreen builds the lists and so runs the layout itself.
    if (render == nullptr || !render->Backend().WantsFrames()) Canvas::ForceUpdateCanvases();
}

}  // namespace engine
