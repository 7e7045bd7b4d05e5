#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// The drawing size of the window the event belongs to: a renderer's logical size (the screen), else the
// window's own, else the screen setting.
void DrawingSize(uint32_t windowId, int& width, int& height) {
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        if (SDL_Renderer* renderer = SDL_GetRenderer(window)) SDL_RenderGetLogicalSize(renderer, &w, &h);
        if (w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            width = w;
            height = h;
        }
    }
}

// SDL counts rows from the top; we count from the bottom.
Vector2 FromTop(float x, float y, int height) { return {x, static_cast<float>(height - 1) - y}; }

int ButtonOf(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

SdlInput::~SdlInput() {
    if (_cursor) SDL_FreeCursor(_cursor);
}

void SdlInput::Poll(std::vector<PointerEvent>& into, int screenWidth, int screenHeight) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, into, screenWidth, screenHeight);
}

void SdlInput::Translate(const SDL_Event& event, std::vector<PointerEvent>& into, int screenWidth, int screenHeight) {
    int width = screenWidth, height = screenHeight;
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: _focused = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
                case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: _minimised = false; break;
                default: return;
            }
            UpdatePause();
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // touches come as touches
            DrawingSize(event.motion.windowID, width, height);
            into.push_back({PointerEvent::Type::MouseMove, 0,
                            FromTop(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), height)});
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            int button = ButtonOf(event.button.button);
            if (button < 0) return;
            DrawingSize(event.button.windowID, width, height);
            into.push_back({event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::MouseDown : PointerEvent::Type::MouseUp,
                            button,
                            FromTop(static_cast<float>(event.button.x), static_cast<float>(event.button.y), height)});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come normalised over the drawing area.
            DrawingSize(event.tfinger.windowID, width, height);
            Vector2 position = FromTop(event.tfinger.x * static_cast<float>(width),
                                       event.tfinger.y * static_cast<float>(height), height);
            int finger = FingerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (finger < 0) return;
            PointerEvent::Type type = event.type == SDL_FINGERDOWN   ? PointerEvent::Type::TouchDown
                                      : event.type == SDL_FINGERUP ? PointerEvent::Type::TouchUp
                                                                   : PointerEvent::Type::TouchMove;
            into.push_back({type, finger, position});
            if (event.type == SDL_FINGERUP) _fingers.erase(event.tfinger.fingerId);
            return;
        }
        default:
            return;
    }
}

int SdlInput::FingerId(int64_t sdlFinger, bool allocate) {
    auto it = _fingers.find(sdlFinger);
    if (it != _fingers.end()) return it->second;
    if (!allocate) return -1;
    int id = 0;
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& entry) { return entry.second == id; })) ++id;
    _fingers[sdlFinger] = id;
    return id;
}

void SdlInput::UpdatePause() {
    if (Runtime* runtime = Runtime::Current()) runtime->SetApplicationPaused(!_focused || _minimised);
}

bool SdlInput::ShowCursor(const Cursor::Image& image) {
    SDL_Cursor* next = nullptr;
    if (image.texture) {
        Debug::LogWarning("Cursor: pictures are kept but not shown yet; showing the system arrow");
    }
    SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
    if (_cursor) SDL_FreeCursor(_cursor);
    _cursor = next;
    return true;
}

}  // namespace engine
