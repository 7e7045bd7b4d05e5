/*
 * Opens an SDL window and shows draw lists in it. Open starts video, refuses drivers that show
 * nothing, then creates the window, the renderer and the player that replays frames, in that order
 * because each needs the one before. Present clears, replays and shows one frame, then pumps
 * events, which is what lets CloseRequested find a quit event in the queue.
 */
#include "engine/render/WindowBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/runtime/Debug.h"

namespace engine {

std::unique_ptr<WindowBackend> WindowBackend::Open(const std::string& title, int screenWidth,
                                                   int screenHeight, std::string& error) {
    // Owned from the start, so each early return runs the destructor, which must therefore accept
    // a missing player, renderer or window.
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    const std::string advice = ". Run with --headless to play without a window.";
    if (std::string why; !backend->_video.Start(SDL_INIT_VIDEO, why)) {
        error = "No display available (" + why + ")" + advice;
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; unless asked for, that is no display.
    std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // The whole variable is compared: "dummy" with the dummy driver goes on, while an unset
    // variable with that driver is an error.
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        error = "No display available (SDL found only its '" + driver + "' video driver)" + advice;
        return nullptr;
    }
    // A phone-shaped screen is taller than most desktops: scale the window down to fit, keeping the aspect.
    int windowW = screenWidth, windowH = screenHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The cap of 1 means the window is never enlarged. A 1000 by 2000 screen on a usable 1920
        // by 1000 gets fit 0.45, about 450 by 900.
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
    backend->_renderer =
        SDL_CreateRenderer(backend->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Must be read before the software fallback fills _renderer, or that would count as
    // accelerated too.
    backend->_accelerated = backend->_renderer != nullptr;
    if (backend->_renderer == nullptr)
        backend->_renderer = SDL_CreateRenderer(backend->_window, -1, SDL_RENDERER_SOFTWARE);
    if (backend->_renderer == nullptr) {
        error = std::string("Cannot draw into the window (") + SDL_GetError() + ").";
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(backend->_renderer, &info) == 0)
        Debug::Log(std::string("Window: drawing with SDL's '") + info.name + "' renderer");
    backend->_player = std::make_unique<DrawListPlayer>(backend->_renderer);
    return backend;
}

WindowBackend::~WindowBackend() {
    // Reset by hand because members are destroyed after this body, when the renderer would already
    // be gone.
    _player.reset();
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_window != nullptr) SDL_DestroyWindow(_window);
}

void WindowBackend::Present(const DrawList& frame) {
    // The logical size scales the screen to the window and letterboxes what does not fit its aspect.
    if (frame.Width() != _logicalWidth || frame.Height() != _logicalHeight) {
        // Both start at 0, so the first frame with a size sets the logical size; later ones do so
        // only when it changes.
        _logicalWidth = frame.Width();
        _logicalHeight = frame.Height();
        SDL_RenderSetLogicalSize(_renderer, _logicalWidth, _logicalHeight);
    }
    // Set for each frame, since replaying may leave another draw colour; the clear also blackens
    // the letterbox bars.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    _player->Play(frame);
    SDL_RenderPresent(_renderer);
    // Keeps the window responsive even before anything reads the events.
    SDL_PumpEvents();
}

bool WindowBackend::CloseRequested() const {
    SDL_Event event;
    // Peeking leaves the event queued, so the answer stays true until other code removes it. An
    // error returns -1 and counts as no request.
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

}  // namespace engine
