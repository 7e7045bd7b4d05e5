#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/runtime/SdlSubsystem.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Shows frames in an SDL window, scaled to fit the desktop with the screen's aspect kept. Uses an accelerated
// renderer when there is one, SDL's software renderer otherwise. Pointer coordinates in SDL's events come in
// screen pixels (the window's logical size is the screen size).
class WindowBackend final : public RenderBackend {
public:
    // Opens the window, or returns null and says why in `error` (no display, no video driver...).
    static std::unique_ptr<WindowBackend> Open(const std::string& title, int screenWidth, int screenHeight,
                                               std::string& error);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    std::string_view Name() const override { return "window"; }
    void Present(const Texture& frame) override;
    // True once the user has asked to close the window. Reads the event queue without taking events from it.
    bool CloseRequested() const;
    bool IsAccelerated() const { return _accelerated; }
    SDL_Window* Window() const { return _window; }

private:
    WindowBackend() = default;
    bool EnsureTexture(int width, int height);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _textureWidth = 0;
    int _textureHeight = 0;
    bool _accelerated = false;
    SdlSubsystem _video;  // stopped after the destructor has closed the window
};

}  // namespace engine
