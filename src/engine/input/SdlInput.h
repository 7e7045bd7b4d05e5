#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/Cursor.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/PointerEvent.h"

struct SDL_Cursor;
union SDL_Event;

namespace engine {

// SDL's side of the input system: drains SDL's event queue into pointer events and keyboard events (into the
// keyboard state it was given), quits the application on a close request, pauses it while the window is
// minimised or has lost focus, and shows the cursor image. Used only while SDL's video runs.
class SdlInput {
public:
    // The keyboard state is the input system's; it outlives this.
    explicit SdlInput(KeyboardState* keyboard) : _keyboard(keyboard) {}
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    void Poll(std::vector<PointerEvent>& into);
    // Shows the image (the system arrow for no texture). False, with the reason logged, when SDL cannot;
    // SDL draws every cursor itself, so a software cursor is shown the same way.
    bool ShowCursor(const Cursor::Image& image);

private:
    void Translate(const SDL_Event& event, std::vector<PointerEvent>& into);
    void UpdatePause();
    int FingerId(int64_t sdlFinger, bool allocate);

    KeyboardState* _keyboard;
    std::map<int64_t, int> _fingers;  // SDL's finger ids to small ones, lowest free first
    SDL_Cursor* _cursor = nullptr;
    bool _focused = true;
    bool _minimised = false;
};

}  // namespace engine
