#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Cursor.h"
#include "engine/input/InputTime.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerState.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class Camera;
class SdlInput;

// The frame's pointer and keyboard input. At the start of each frame (the input phase) it takes the scripted
// events that are due and, when SDL's video is running, SDL's events: mouse and touch become pointer state,
// typed text and editing keys the keyboard state, closing the window asks the application to quit, losing
// focus or minimising pauses it. Headless runs and tests script
// their input and need no SDL at all.
class InputSystem final : public RuntimeSystem {
public:
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The current runtime's input, added when missing; throws when no runtime runs.
    static InputSystem& Require();

    void OnInput() override;
    const PointerState& Pointers() const { return _pointers; }
    PointerState& Pointers() { return _pointers; }

    // Scripted input. Points are screen pixels from the lower-left corner.
    void Script(PointerEvent event, InputTime when = InputTime::NextFrame());
    // The left button goes down at the point and stays down.
    void ScriptPress(Vector2 screenPoint, InputTime when = InputTime::NextFrame());
    void ScriptRelease(Vector2 screenPoint, InputTime when = InputTime::NextFrame());
    // A press at the point and its release one frame later.
    void ScriptTap(Vector2 screenPoint, InputTime when = InputTime::NextFrame());
    // A tap at a world point, turned into a screen point when it is delivered (so a camera that moved in the
    // meantime is taken into account). The function is kept until then.
    void ScriptTapAtWorld(Vector2 worldPoint, std::function<Vector2(Vector2)> worldToScreen,
                          InputTime when = InputTime::NextFrame());
    // The same through a camera; a camera destroyed before the tap is due drops it (logged).
    void ScriptTapAtWorld(Vector2 worldPoint, const Camera& camera, InputTime when = InputTime::NextFrame());
    size_t PendingScriptedEvents() const { return _scripted.size(); }

    const KeyboardState& Keyboard() const { return _keyboard; }
    // Scripted typing: text as the system would compose it, and editing keys.
    void ScriptText(std::string text, InputTime when = InputTime::NextFrame());
    void ScriptKey(Key key, InputTime when = InputTime::NextFrame());
    // A text field wants typed text (or no longer does): SDL's text input, and with it a phone's on-screen
    // keyboard, is on only while one does.
    void SetTextInputWanted(bool wanted);

    const Cursor::Image& CursorImage() const { return _cursor; }
    void SetCursorImage(Cursor::Image image);

private:
    // Turns a world point into a screen point, or says that it cannot any more.
    using WorldToScreen = std::function<std::optional<Vector2>(Vector2)>;
    struct Scripted {
        PointerEvent event;
        InputTime when;
        WorldToScreen worldToScreen;  // set for world points: event.position is in the world
        bool releaseNextFrame = false;
    };

    void AddWorldTap(Vector2 worldPoint, WorldToScreen worldToScreen, InputTime when);

    void TakeDueScripts(std::vector<PointerEvent>& into);
    void TakeDueKeyboardScripts();
    void Dispatch(std::vector<PointerEvent>& events);

    PointerState _pointers;
    std::vector<Scripted> _scripted;
    std::vector<PointerEvent> _waiting;  // refused last frame, tried first this frame
    KeyboardState _keyboard;
    std::vector<std::pair<KeyboardEvent, InputTime>> _scriptedKeyboard;
    bool _textInputWanted = false;
    std::unique_ptr<SdlInput> _sdl;
    Cursor::Image _cursor;
};

}  // namespace engine
