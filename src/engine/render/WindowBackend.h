#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawListPlayer.h"
#include "engine/render/RenderBackend.h"
#include "engine/runtime/SdlSubsystem.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// Shows frames in an SDL window, scaled to fit the desktop with the screen's aspect kept. Replays each
// frame's draw list through an accelerated renderer with vsync when there is one (SDL's software renderer
// otherwise), at the window's own size; a resized window letterboxes the screen. Pointer coordinates in SDL's
// events come in screen pixels (the window's logical size is the screen size).
class WindowBackend final : public RenderBackend {
public:
    // Opens the window, or returns null and says why in `error` (no display, no video driver...).
    static std::unique_ptr<WindowBackend> Open(const std::string& title, int screenWidth, int screenHeight,
                                               std::string& error);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    std::string_view Name() const override { return "window"; }
    void Present(const DrawList& frame) override;
    // True once the user has asked to close the window. Reads the event queue without taking events from it.
    bool CloseRequested() const;
    bool IsAccelerated() const { return _accelerated; }
    bool FillsInSoftware() const override { return !_accelerated; }
    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }

private:
    WindowBackend() = default;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<DrawListPlayer> _player;  // its textures go before the renderer
    int _logicalWidth = 0;
    int _logicalHeight = 0;
    bool _accelerated = false;
    SdlSubsystem _video;  // stopped after the destructor has closed the window
};

}  // namespace engine
