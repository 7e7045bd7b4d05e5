#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ScreenSpaceDrawer.h"
#include "engine/runtime/RuntimeSystem.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;
class Renderer;

// Draws each frame (in the render phase): for every enabled camera, lowest depth first, its background and
// the world renderers its culling mask lets through, in draw order; then the screen-space drawers. They
// record into the frame's draw list, which the backend replays. The frame has the screen's size
// (Screen::Width x Screen::Height). Created by the first renderer or camera that is enabled, with the "none"
// backend unless one is set.
class RenderSystem final : public RuntimeSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& Backend() const { return *_backend; }

    void OnRender() override;

    // The pixels of the last frame, or null while none has been drawn or the backend keeps none in memory
    // (the "none" backend draws none; a window shows its frames instead).
    const Texture* LastFrame() const { return _framesDrawn > 0 ? _backend->LastFrame() : nullptr; }
    // The last frame's draw list; the pictures it names are only sure to be alive during OnRender.
    const DrawList& LastDrawList() const { return _frame.List(); }
    uint64_t FramesDrawn() const { return _framesDrawn; }
    // Writes the last frame as a PNG; logs why and returns false when there is none in memory or writing
    // fails.
    bool SaveScreenshot(const std::filesystem::path& path) const;

    // Adds a screen-space drawer. The drawer is borrowed: it must be removed before it is destroyed
    // (a component adds itself when enabled and removes itself when disabled).
    void AddScreenDrawer(ScreenSpaceDrawer& drawer);
    void RemoveScreenDrawer(ScreenSpaceDrawer& drawer);

    // Enabled cameras in creation order.
    std::vector<Camera*> Cameras() const;
    size_t RendererCount() const { return _renderers.size(); }

    // Called by renderers and cameras when they are enabled and disabled.
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);

private:
    struct ScreenDrawerEntry {
        ScreenSpaceDrawer* drawer;
        uint64_t sequence;
    };

    std::vector<Renderer*> SortedRenderers();
    void DrawCamera(Camera& camera, const std::vector<Renderer*>& renderers);

    std::unique_ptr<RenderBackend> _backend;
    RenderTarget _frame;
    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<Camera>> _cameras;
    std::vector<ScreenDrawerEntry> _screenDrawers;
    uint64_t _screenDrawerSequence = 0;
    uint64_t _framesDrawn = 0;
};

}  // namespace engine
