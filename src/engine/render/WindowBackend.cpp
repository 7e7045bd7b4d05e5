#include "engine/render/WindowBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/runtime/Debug.h"

namespace engine {

std::unique_ptr<WindowBackend> WindowBackend::Open(const std::string& title, int screenWidth,
                                                   int screenHeight, std::string& error) {
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    const std::string advice = ". Run with --headless to play without a window.";
    if (std::string why; !backend->_video.Start(SDL_INIT_VIDEO, why)) {
        error = "No display available (" + why + ")" + advice;
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; unless asked for, that is no display.
    std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        error = "No display available (SDL found only its '" + driver + "' video driver)" + advice;
        return nullptr;
    }
    // A phone-shaped screen is taller than most desktops: scale the window down to fit, keeping the aspect.
    int windowW = screenWidth, windowH = screenHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        float fit = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(screenWidth),
                              0.9f * static_cast<float>(usable.h) / static_cast<float>(screenHeight)});
        windowW = std::max(1, static_cast<int>(static_cast<float>(screenWidth) * fit));
        windowH = std::max(1, static_cast<int>(static_cast<float>(screenHeight) * fit));
    }
    backend->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        windowW, windowH, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (backend->_window == nullptr) {
        error = std::string("Cannot open a window (") + SDL_GetError() +
                "). Run with --headless to play without a window.";
        return nullptr;
    }
    backend->_renderer = SDL_CreateRenderer(backend->_window, -1, SDL_RENDERER_ACCELERATED);
    backend->_accelerated = backend->_renderer != nullptr;
    if (backend->_renderer == nullptr)
        backend->_renderer = SDL_CreateRenderer(backend->_window, -1, SDL_RENDERER_SOFTWARE);
    if (backend->_renderer == nullptr) {
        error = std::string("Cannot draw into the window (") + SDL_GetError() + ").";
        return nullptr;
    }
    SDL_RenderSetLogicalSize(backend->_renderer, screenWidth, screenHeight);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return backend;
}

WindowBackend::~WindowBackend() {
    if (_texture != nullptr) SDL_DestroyTexture(_texture);
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_window != nullptr) SDL_DestroyWindow(_window);
}

bool WindowBackend::EnsureTexture(int width, int height) {
    if (_texture != nullptr && width == _textureWidth && height == _textureHeight) return true;
    if (_texture != nullptr) SDL_DestroyTexture(_texture);
    _texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (_texture == nullptr) {
        Debug::LogError(std::string("Window: cannot create the frame texture: ") + SDL_GetError());
        return false;
    }
    _textureWidth = width;
    _textureHeight = height;
    SDL_RenderSetLogicalSize(_renderer, width, height);
    return true;
}

void WindowBackend::Present(const Texture& frame) {
    if (!EnsureTexture(frame.Width(), frame.Height())) return;
    SDL_UpdateTexture(_texture, nullptr, frame.Pixels(), frame.Width() * 4);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
    // Keeps the window responsive even before anything reads the events.
    SDL_PumpEvents();
}

bool WindowBackend::CloseRequested() const {
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

}  // namespace engine
