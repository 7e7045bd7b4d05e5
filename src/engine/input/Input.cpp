/*
 * Gives static access to the pointer state of the current runtime's InputSystem. Each call looks
 * the system up through Require, which adds it when missing and throws when no runtime runs, so
 * nothing is cached between calls or runtimes.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputSystem.h"

namespace engine {

Vector3 Input::MousePosition() {
    Vector2 p = InputSystem::Require().Pointers().MousePosition();
    return {p.x, p.y, 0.0f};
}

bool Input::GetMouseButtonDown(int button) {
    return InputSystem::Require().Pointers().GetMouseButtonDown(button);
}
bool Input::GetMouseButton(int button) {
    return InputSystem::Require().Pointers().GetMouseButton(button);
}
bool Input::GetMouseButtonUp(int button) {
    return InputSystem::Require().Pointers().GetMouseButtonUp(button);
}

int Input::TouchCount() {
    return InputSystem::Require().Pointers().TouchCount();
}

// Returns a copy, so the result stays usable after the touch list changes. The negative check
// comes first because the index is later cast to an unsigned type.
Touch Input::GetTouch(int index) {
    const auto& touches = InputSystem::Require().Pointers().Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::out_of_range("Input::GetTouch: no touch " + std::to_string(index) + " among " +
                                std::to_string(touches.size()));
    }
    return touches[static_cast<size_t>(index)];
}

bool Input::MultiTouchEnabled() {
    return InputSystem::Require().Pointers().MultiTouchEnabled();
}
void Input::SetMultiTouchEnabled(bool enabled) {
    InputSystem::Require().Pointers().SetMultiTouchEnabled(enabled);
}

}  // namespace engine
