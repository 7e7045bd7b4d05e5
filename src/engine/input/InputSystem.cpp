/*
 * Gathers each frame's pointer and keyboard input from scripts and SDL. The Script methods queue
 * events with a due time; OnInput then collects events held back last frame, due scripts and SDL's
 * events, in that order, and Dispatch applies them to the pointer state. Events that state refuses
 * wait in `_waiting` for the next frame. Keyboard events skip Dispatch and go straight to the
 * keyboard state.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/SdlInput.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// Defined here, where SdlInput is a complete type, because the unique_ptr member needs that to
// delete it.
InputSystem::InputSystem() = default;
InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Require() {
    return Runtime::Require().GetOrAddSystem<InputSystem>();
}

void InputSystem::Script(PointerEvent event, InputTime when) {
    _scripted.push_back({event, when, nullptr, false});
}

void InputSystem::ScriptPress(Vector2 screenPoint, InputTime when) {
    Script({PointerEvent::Type::MouseDown, 0, screenPoint}, when);
}

void InputSystem::ScriptRelease(Vector2 screenPoint, InputTime when) {
    Script({PointerEvent::Type::MouseUp, 0, screenPoint}, when);
}

void InputSystem::ScriptTap(Vector2 screenPoint, InputTime when) {
    _scripted.push_back({{PointerEvent::Type::MouseDown, 0, screenPoint}, when, nullptr, true});
}

void InputSystem::ScriptTapAtWorld(Vector2 worldPoint, std::function<Vector2(Vector2)> worldToScreen,
                                   InputTime when) {
    // Checked now because calling an empty std::function at delivery would throw, and the wrapper
    // below would hide that it is empty.
    if (!worldToScreen) {
        Debug::LogError("InputSystem: a tap at a world point needs a way to the screen; the tap was dropped");
        return;
    }
    AddWorldTap(
        worldPoint,
        [convert = std::move(worldToScreen)](Vector2 world) -> std::optional<Vector2> {
            return convert(world);
        },
        when);
}

void InputSystem::ScriptTapAtWorld(Vector2 worldPoint, const Camera& camera, InputTime when) {
    AddWorldTap(
        worldPoint,
        [camera = Ref<const Camera>(&camera)](Vector2 world) -> std::optional<Vector2> {
            const Camera* c = camera.Get();
            if (!c) {
                Debug::LogError("InputSystem: the camera of a scripted tap is gone; the tap was dropped");
                return std::nullopt;
            }
            Vector3 screen = c->WorldToScreenPoint({world.x, world.y, 0.0f});
            return Vector2{screen.x, screen.y};
        },
        when);
}

void InputSystem::AddWorldTap(Vector2 worldPoint, WorldToScreen worldToScreen, InputTime when) {
    _scripted.push_back(
        {{PointerEvent::Type::MouseDown, 0, worldPoint}, when, std::move(worldToScreen), true});
}

// Appends the due events in the order they were scripted, converting world points with the mapping
// as it is now.
void InputSystem::TakeDueScripts(std::vector<PointerEvent>& into) {
    if (_scripted.empty()) return;
    Runtime& runtime = Runtime::Require();
    const uint64_t frame = runtime.FrameCount();
    const double now = runtime.GameTime();
    std::vector<Scripted> later;
    std::vector<Scripted> due;
    for (Scripted& s : _scripted) (s.when.IsDue(frame, now) ? due : later).push_back(std::move(s));
    // The queue is replaced before the loop because the loop adds releases to it; doing it
    // afterwards would lose them.
    _scripted = std::move(later);
    for (Scripted& s : due) {
        if (s.worldToScreen) {
            std::optional<Vector2> screen = s.worldToScreen(s.event.position);
            // Skipping here also means no release is queued for a press that never happened.
            if (!screen) continue;
            s.event.position = *screen;
        }
        into.push_back(s.event);
        if (s.releaseNextFrame) {
            // Copied after the conversion, so the release lands on the same screen point even if
            // the camera moves. A tap delivered in frame 10 is released in frame 11.
            PointerEvent release = s.event;
            release.type = s.event.IsTouch() ? PointerEvent::Type::TouchUp : PointerEvent::Type::MouseUp;
            _scripted.push_back({release, InputTime::AtFrame(frame + 1), nullptr, false});
        }
    }
}

void InputSystem::ScriptText(std::string text, InputTime when) {
    _scriptedKeyboard.push_back({{std::move(text), std::nullopt}, when});
}

void InputSystem::ScriptKey(Key key, InputTime when) {
    _scriptedKeyboard.push_back({{{}, key}, when});
}

// Events that are not due keep their relative order in `later`.
void InputSystem::TakeDueKeyboardScripts() {
    if (_scriptedKeyboard.empty()) return;
    Runtime& runtime = Runtime::Require();
    std::vector<std::pair<KeyboardEvent, InputTime>> later;
    for (auto& [event, when] : _scriptedKeyboard) {
        if (when.IsDue(runtime.FrameCount(), runtime.GameTime())) {
            _keyboard.Add(std::move(event));
        } else {
            later.emplace_back(std::move(event), when);
        }
    }
    _scriptedKeyboard = std::move(later);
}

void InputSystem::SetTextInputWanted(bool wanted) {
    // Remembered even without video, so that OnInput can apply it once SDL's video is running.
    _textInputWanted = wanted;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void InputSystem::Dispatch(std::vector<PointerEvent>& events) {
    // A pointer whose press state changed already waits for the next frame, and so does everything after it
    // from the same pointer, so its events keep their order.
    std::vector<PointerEvent> waiting;
    // All mouse events count as one source, whatever the button, so a move cannot overtake a
    // held-back click. Touches are told apart by finger.
    auto sameSource = [](const PointerEvent& a, const PointerEvent& b) {
        if (a.IsTouch() != b.IsTouch()) return false;
        return a.IsTouch() ? a.id == b.id : true;
    };
    for (const PointerEvent& event : events) {
        bool blocked = std::any_of(waiting.begin(), waiting.end(),
                                   [&](const PointerEvent& w) { return sameSource(w, event); });
        // A blocked event is not even offered to Apply. If a mouse sends down, up, down in one
        // frame and the up is refused, the second down waits behind it, while another finger's
        // events still go through.
        if (blocked || !_pointers.Apply(event)) waiting.push_back(event);
    }
    _waiting = std::move(waiting);
}

void InputSystem::OnInput() {
    // Both states are reset before anything is added, or last frame's presses and keys would be
    // seen again.
    _pointers.BeginFrame();
    _keyboard.BeginFrame();
    std::vector<PointerEvent> events;
    // Held-back events go in first, so newer ones from the same pointer cannot pass them.
    events.swap(_waiting);
    TakeDueScripts(events);
    TakeDueKeyboardScripts();
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        // Video may start after this system was created, so SdlInput is made on the first frame
        // that finds it running. The cursor and text input wish set before then are applied at
        // that point.
        if (!_sdl) {
            _sdl = std::make_unique<SdlInput>(&_keyboard);
            _sdl->ShowCursor(_cursor);
            SetTextInputWanted(_textInputWanted);
        }
        _sdl->Poll(events);
    }
    Dispatch(events);
}

void InputSystem::SetCursorImage(Cursor::Image image) {
    _cursor = std::move(image);
    // Before SdlInput exists the image is only stored; OnInput shows it on creating one.
    if (_sdl && SDL_WasInit(SDL_INIT_VIDEO)) _sdl->ShowCursor(_cursor);
}

}  // namespace engine
