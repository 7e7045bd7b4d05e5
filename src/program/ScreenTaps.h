#pragma once

#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

// Where things are on the screen, and taps at screen pixels (from the lower-left corner) through the input
// system, as a person makes them. Reading the scene is all it does besides tapping.
class ScreenTaps {
public:
    // Where a screen element shows, in pixels through its canvas's camera, with the canvases laid out first.
    // Throws std::invalid_argument when the object is no screen element (has no RectTransform).
    static engine::Rect RectOf(const engine::GameObject& element);
    static engine::Vector2 MiddleOf(const engine::GameObject& element) { return RectOf(element).Center(); }
    // The topmost screen element that takes raycasts at the pixel; null when the pixel shows the field.
    static engine::GameObject* TopElementAt(engine::Vector2 pixel);
    static bool OnScreen(engine::Vector2 pixel);
    // Whether the pixel lies on the screen and no screen element takes a tap there.
    static bool FieldOpenAt(engine::Vector2 pixel);
    // A pixel of the element where a tap reaches it (the topmost element there is the element or one of its
    // descendants), the middle first; none when it is covered everywhere or is no screen element.
    static std::optional<engine::Vector2> ReachablePixelOf(const engine::GameObject& element);
    // A world point through the main camera; none without a camera.
    static std::optional<engine::Vector2> PixelOfWorldPoint(engine::Vector2 world);
    // A press at the pixel next frame and its release the frame after.
    static void Tap(engine::Vector2 pixel);
    // A tap at a reachable pixel of the active object of that name (inside `within` when given); false when
    // there is none.
    static bool TapElement(const std::string& name, const engine::GameObject* within = nullptr);
};
