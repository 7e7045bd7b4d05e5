/*
 * Turns SDL's event queue into the engine's own input. Poll hands event after event to Translate,
 * which appends mouse and touch events to the caller's list, sends text and editing keys to the
 * keyboard state, and feeds window changes through UpdatePause to the runtime. Positions are
 * converted to the drawing size with the origin at the bottom left. Between polls the object
 * remembers the finger ids in use, the focus and minimised flags, and the cursor it has to free.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/render/PixelFormat.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"

namespace engine {

namespace {

// The drawing size of the window the event belongs to: a renderer's logical size (the screen), else the
// window's own, else the screen's.
void DrawingSize(uint32_t windowId, int& width, int& height) {
    // The screen size stands unless the window yields a usable one. SDL reports a logical size of
    // 0 by 0 when none was set, which leads on to the window's own size.
    width = Screen::Width();
    height = Screen::Height();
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
Vector2 FromTop(float x, float y, int height) {
    // With a height of 1080, row 0 becomes 1079 and row 1079 becomes 0.
    return {x, static_cast<float>(height - 1) - y};
}

// Covers just the keys that edit or navigate. Printable characters arrive as SDL_TEXTINPUT, so
// returning a key for them as well would enter them twice.
std::optional<Key> EditingKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return std::nullopt;
    }
}

// SDL numbers the middle button 2 and the right one 3, while here right is 1 and middle is 2.
// Other buttons give -1 and are dropped by the caller.
int ButtonOf(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// Has to run while SDL's video is still up, since the cursor belongs to it.
SdlInput::~SdlInput() {
    if (_cursor) SDL_FreeCursor(_cursor);
}

// Appends to the list without clearing it, so events already in there keep their place ahead of
// the new ones.
void SdlInput::Poll(std::vector<PointerEvent>& into) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, into);
}

void SdlInput::Translate(const SDL_Event& event, std::vector<PointerEvent>& into) {
    int width = 0, height = 0;
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    _focused = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    _focused = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    _minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    _minimised = false;
                    break;
                default:
                    // Other window events touch neither flag, so the pause state need not be
                    // worked out again.
                    return;
            }
            UpdatePause();
            return;
        case SDL_TEXTINPUT:
            _keyboard->Add({event.text.text, std::nullopt});
            return;
        case SDL_KEYDOWN:
            // SDL repeats this event while a key is held, and the repeats are passed on, so
            // holding Backspace adds it again and again.
            if (const std::optional<Key> key = EditingKey(event.key.keysym.sym)) _keyboard->Add({{}, key});
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // touches come as touches
            DrawingSize(event.motion.windowID, width, height);
            into.push_back(
                {PointerEvent::Type::MouseMove, 0,
                 FromTop(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), height)});
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also makes up mouse clicks from touches. Letting them in would report one finger
            // as both a click and a touch.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            int button = ButtonOf(event.button.button);
            if (button < 0) return;
            DrawingSize(event.button.windowID, width, height);
            into.push_back(
                {event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::MouseDown
                                                   : PointerEvent::Type::MouseUp,
                 button,
                 FromTop(static_cast<float>(event.button.x), static_cast<float>(event.button.y), height)});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come normalised over the drawing area.
            DrawingSize(event.tfinger.windowID, width, height);
            // On a 1920 by 1080 area, (0.5, 0.25) is first scaled to (960, 270) and then flipped
            // to (960, 809).
            Vector2 position = FromTop(event.tfinger.x * static_cast<float>(width),
                                       event.tfinger.y * static_cast<float>(height), height);
            // A new id is handed out on finger down alone. A motion or lift of a finger whose
            // press was not seen gets -1 and is dropped.
            int finger = FingerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (finger < 0) return;
            PointerEvent::Type type = event.type == SDL_FINGERDOWN ? PointerEvent::Type::TouchDown
                                      : event.type == SDL_FINGERUP ? PointerEvent::Type::TouchUp
                                                                   : PointerEvent::Type::TouchMove;
            into.push_back({type, finger, position});
            // Erased after the id was used for the event. The next finger down may get the same id
            // within this very poll; PointerState then holds that press back until the next frame.
            if (event.type == SDL_FINGERUP) _fingers.erase(event.tfinger.fingerId);
            return;
        }
        default:
            return;
    }
}

// Returns the known id or, when allowed, the lowest free one: with 0 and 1 in use and 0 lifted,
// the next finger gets 0 again.
int SdlInput::FingerId(int64_t sdlFinger, bool allocate) {
    auto it = _fingers.find(sdlFinger);
    if (it != _fingers.end()) return it->second;
    if (!allocate) return -1;
    int id = 0;
    while (
        std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& entry) { return entry.second == id; }))
        ++id;
    _fingers[sdlFinger] = id;
    return id;
}

void SdlInput::UpdatePause() {
    // Both conditions count, so regaining focus does not resume a window that is still minimised.
    // Without a current runtime the flags are kept and take effect at the next window change.
    if (Runtime* runtime = Runtime::Current()) runtime->SetApplicationPaused(!_focused || _minimised);
}

bool SdlInput::ShowCursor(const Cursor::Image& image) {
    SDL_Cursor* next = nullptr;
    if (const Texture* texture = image.texture.get()) {
        // SDL wants straight alpha; texture pixels are premultiplied.
        const int width = texture->Width(), height = texture->Height();
        // SDL's surface points into this buffer without copying it, so the buffer has to outlive
        // the surface, which is freed further down in the same block.
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Color c = texture->GetPixel(x, y);
                pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                    PixelFormat::Pack(PixelFormat::ToByte(c.a), PixelFormat::ToByte(c.r),
                                      PixelFormat::ToByte(c.g), PixelFormat::ToByte(c.b));
            }
        }
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                                  SDL_PIXELFORMAT_ARGB8888);
        // SDL refuses a hot spot outside the picture, so 40 on a 32-pixel width becomes 31. The
        // inner max keeps the upper bound from dropping below 0 for an empty texture, which
        // std::clamp does not allow.
        int hotX = std::clamp(static_cast<int>(image.hotSpot.x), 0, std::max(0, width - 1));
        int hotY = std::clamp(static_cast<int>(image.hotSpot.y), 0, std::max(0, height - 1));
        if (surface) next = SDL_CreateColorCursor(surface, hotX, hotY);
        if (surface) SDL_FreeSurface(surface);
        // Covers a failed surface as well as a failed cursor, as next stays null in both cases.
        if (!next) {
            Debug::LogWarning(std::string("Cursor: SDL cannot show the picture (") + SDL_GetError() +
                              "); showing the system arrow");
        }
    }
    // The new cursor is set before the old one is freed, because freeing the one on show makes SDL
    // fall back to its default first.
    SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
    if (_cursor) SDL_FreeCursor(_cursor);
    // Null while the system arrow shows, so the default cursor, which SDL owns, is never freed
    // here.
    _cursor = next;
    return next || !image.texture;
}

}  // namespace engine
