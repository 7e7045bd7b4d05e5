/*
 * Forwards the cursor image to the current runtime's input system, which stores it; nothing is
 * kept here.
 */
#include "engine/input/Cursor.h"

#include "engine/input/InputSystem.h"

namespace engine {

void Cursor::SetCursor(std::shared_ptr<const Texture> texture, Vector2 hotSpot, CursorMode mode) {
    InputSystem::Require().SetCursorImage({std::move(texture), hotSpot, mode});
}

const Cursor::Image& Cursor::Current() {
    return InputSystem::Require().CursorImage();
}

}  // namespace engine
