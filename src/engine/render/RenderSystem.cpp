/*
 * Builds one frame from the registered cameras, renderers and screen drawers whenever the backend
 * wants one. OnRender resets the draw list, sorts cameras and renderers, has DrawCamera record
 * each camera's view, then runs the screen drawers and hands the list to the backend. Registering
 * only fills lists; draw order is worked out by sorting at draw time. The steps share the clip
 * rectangle of _frame, so it is set for each camera and reset around the screen drawers.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/GameObject.h"

namespace engine {

RenderSystem::RenderSystem() : _backend(std::make_unique<NullBackend>()), _frame(1, 1) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // Null falls back to NullBackend, so _backend is never null and Backend() can dereference it
    // unchecked.
    _backend = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

void RenderSystem::Register(Renderer& renderer) {
    // The slot is the renderer's index in _renderers: it makes a second Register do nothing and
    // lets Unregister find the entry without a search.
    if (renderer._registrySlot >= 0) return;
    renderer._registrySlot = static_cast<int>(_renderers.size());
    _renderers.emplace_back(&renderer);
}

void RenderSystem::Unregister(Renderer& renderer) {
    int slot = renderer._registrySlot;
    if (slot < 0 || static_cast<size_t>(slot) >= _renderers.size() ||
        _renderers[static_cast<size_t>(slot)].Get() != &renderer)
        return;
    // Swap with the last entry; draw order comes from sorting, not from this list.
    _renderers[static_cast<size_t>(slot)] = _renderers.back();
    // Removing A from [A, B, C] leaves [C, B], and C's slot changes from 2 to 0. When the last
    // entry itself goes, slot equals the new size and nothing needs renumbering.
    _renderers.pop_back();
    if (static_cast<size_t>(slot) < _renderers.size())
        if (Renderer* moved = _renderers[static_cast<size_t>(slot)].Get()) moved->_registrySlot = slot;
    renderer._registrySlot = -1;
}

void RenderSystem::Register(Camera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end())
        _cameras.emplace_back(&camera);
}

void RenderSystem::Unregister(Camera& camera) {
    std::erase_if(_cameras, [&](const Ref<Camera>& c) { return c.Get() == &camera || !c; });
}

std::vector<Camera*> RenderSystem::Cameras() const {
    std::vector<Camera*> cameras;
    for (const Ref<Camera>& ref : _cameras)
        if (Camera* camera = ref.Get(); camera && camera->IsActiveAndEnabled()) cameras.push_back(camera);
    // OnRender's stable sort by depth builds on this: cameras of equal depth keep their instance
    // ID order.
    std::sort(cameras.begin(), cameras.end(),
              [](const Camera* a, const Camera* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return cameras;
}

void RenderSystem::AddScreenDrawer(ScreenSpaceDrawer& drawer) {
    auto same = [&](const ScreenDrawerEntry& e) { return e.drawer == &drawer; };
    // The sequence only grows, so a drawer removed and added again goes behind the others of equal
    // draw order.
    if (std::none_of(_screenDrawers.begin(), _screenDrawers.end(), same))
        _screenDrawers.push_back({&drawer, _screenDrawerSequence++});
}

void RenderSystem::RemoveScreenDrawer(ScreenSpaceDrawer& drawer) {
    std::erase_if(_screenDrawers, [&](const ScreenDrawerEntry& e) { return e.drawer == &drawer; });
}

std::vector<Renderer*> RenderSystem::SortedRenderers() {
    struct Keyed {
        int layer;
        int order;
        uint64_t id;
        Renderer* renderer;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(_renderers.size());
    for (const Ref<Renderer>& ref : _renderers) {
        Renderer* r = ref.Get();
        if (r == nullptr || !r->IsActiveAndEnabled() || r->GetGameObject().IsPendingDestroy()) continue;
        // The keys are read once, so the sort compares plain values instead of asking the
        // renderers at every comparison.
        keyed.push_back({r->SortingLayerIndex(), r->SortingOrder(), r->GetInstanceID(), r});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // The instance ID settles ties; otherwise equal renderers could change places when
        // Unregister reshuffles the list.
        return std::tie(a.layer, a.order, a.id) < std::tie(b.layer, b.order, b.id);
    });
    std::vector<Renderer*> sorted;
    sorted.reserve(keyed.size());
    for (const Keyed& k : keyed) sorted.push_back(k.renderer);
    return sorted;
}

void RenderSystem::DrawCamera(Camera& camera, const std::vector<Renderer*>& renderers) {
    CameraProjection projection = camera.Projection();
    Rect screenRect = camera.PixelRect();
    // In a frame 600 high, a camera rectangle with y 0 and height 300 is the lower half, so its
    // clip starts at row 600 - 300 = 300.
    auto height = static_cast<float>(_frame.Height());
    // Screen rectangles count from the bottom; the frame's rows from the top.
    PixelRect clip{static_cast<int>(screenRect.x), static_cast<int>(height - screenRect.YMax()),
                   static_cast<int>(screenRect.width), static_cast<int>(screenRect.height)};
    if (clip.IsEmpty()) return;
    _frame.SetClip(clip);
    // Clear fills the current clip, so the clip has to be set first or this camera would wipe what
    // others drew.
    if (camera.ClearFlags() == CameraClearFlags::SolidColor)
        _frame.Clear(camera.BackgroundColor().WithAlpha(1.0f));
    DrawContext context{_frame, projection.WorldToTarget(height), projection.PixelsPerUnit(),
                        projection.VisibleWorldBounds()};
    const uint32_t mask = camera.CullingMask();
    for (Renderer* renderer : renderers) {
        // Bit n of the mask stands for layer n: a mask of 5 lets layers 0 and 2 through. The shift
        // needs a layer from 0 to 31.
        if (((mask >> renderer->GetGameObject().Layer()) & 1u) == 0) continue;
        if (auto bounds = renderer->WorldBounds(); bounds && !bounds->Overlaps(context.visibleWorld))
            continue;
        RunGuarded("Drawing", [&] { renderer->Draw(context); });
    }
}

void RenderSystem::OnRender() {
    if (!_backend->WantsFrames()) return;
    _frame.Reset(Screen::Width(), Screen::Height());
    _frame.SetPrefersPictures(_backend->FillsInSoftware());

    std::vector<Camera*> cameras = Cameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    // What no camera covers stays black; a camera clearing the whole screen makes that unnecessary.
    Rect whole{0.0f, 0.0f, static_cast<float>(_frame.Width()), static_cast<float>(_frame.Height())};
    // Tests single cameras: two that each clear half the screen do not count as covering it, and
    // the black fill is recorded anyway.
    bool covered = std::any_of(cameras.begin(), cameras.end(), [&](const Camera* c) {
        return c->ClearFlags() == CameraClearFlags::SolidColor && c->PixelRect() == whole;
    });
    if (!covered) _frame.Clear(Color::Black());
    std::vector<Renderer*> renderers = SortedRenderers();
    for (Camera* camera : cameras) DrawCamera(*camera, renderers);

    // The last camera's clip is still set here.
    _frame.SetClip(std::nullopt);
    struct Pending {
        DrawOrder order;
        uint64_t sequence;
        ScreenSpaceDrawer* drawer;
    };
    // The loop below runs over this copy because a drawer may add or remove entries while it
    // draws; one added now waits for the next frame.
    std::vector<Pending> pending;
    for (const ScreenDrawerEntry& e : _screenDrawers)
        pending.push_back({e.drawer->ScreenDrawOrder(), e.sequence, e.drawer});
    std::sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
        return std::tie(a.order, a.sequence) < std::tie(b.order, b.sequence);
    });
    for (const Pending& p : pending) {
        // A drawer removed by another drawer's call is skipped.
        auto same = [&](const ScreenDrawerEntry& e) { return e.drawer == p.drawer; };
        if (std::none_of(_screenDrawers.begin(), _screenDrawers.end(), same)) continue;
        RunGuarded("Screen drawing", [&] { p.drawer->DrawScreen(_frame); });
        // Undoes the clip a drawer may have left, so it cannot cut off the next one.
        _frame.SetClip(std::nullopt);
    }

    _backend->Present(_frame.List());
    ++_framesDrawn;
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& path) const {
    // Tested apart from the null check below, since LastFrame() returns null in both cases and the
    // log should tell them apart.
    if (_framesDrawn == 0) {
        Debug::LogError("Screenshot: no frame has been drawn (the '" + std::string(_backend->Name()) +
                        "' backend draws none)");
        return false;
    }
    const Texture* frame = LastFrame();
    if (frame == nullptr) {
        Debug::LogError("Screenshot: the '" + std::string(_backend->Name()) +
                        "' backend keeps no frame in memory");
        return false;
    }
    return frame->SavePng(path.string());
}

}  // namespace engine
