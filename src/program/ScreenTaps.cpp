/*
 * Finds the pixel at which a tap would hit a screen element or a world point, and passes taps to
 * the input system. Most of it rests on one question, which element is topmost at a pixel: the
 * answer tells whether the field is open there and whether an element can be reached. TapElement
 * joins the steps, from a name to an object, to a reachable pixel, to the tap. Nothing is
 * remembered between calls, so a pixel found earlier holds only while the layout stays the same.
 */
#include "program/ScreenTaps.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

// How finely an element is searched for a reachable pixel: a grid of this many steps each way.
constexpr int ReachSearchSteps = 8;

}  // namespace

// The upper bounds are exclusive: at a width of 800, x = 799.5 is on the screen and x = 800 is
// not.
bool ScreenTaps::OnScreen(engine::Vector2 pixel) {
    return pixel.x >= 0.0f && pixel.y >= 0.0f && pixel.x < static_cast<float>(engine::Screen::Width()) &&
           pixel.y < static_cast<float>(engine::Screen::Height());
}

// Takes the first hit as the topmost, so it relies on RaycastAll listing the hits from front to
// back.
engine::GameObject* ScreenTaps::TopElementAt(engine::Vector2 pixel) {
    engine::EventSystem& events = engine::EventSystem::Current();
    engine::PointerEventData data(&events);
    data.SetPosition(pixel);
    std::vector<engine::RaycastResult> hits;
    events.RaycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().GetGameObject();
}

// The screen test is needed because a pixel outside the screen can also hit no element and would
// then pass for open field.
bool ScreenTaps::FieldOpenAt(engine::Vector2 pixel) {
    return OnScreen(pixel) && TopElementAt(pixel) == nullptr;
}

engine::Rect ScreenTaps::RectOf(const engine::GameObject& element) {
    const auto* rect = element.GetComponent<engine::RectTransform>();
    if (rect == nullptr) throw std::invalid_argument(element.Name() + " is no screen element");
    engine::Canvas::ForceUpdateCanvases();
    const std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
    const engine::Vector2 low = engine::RectTransformUtility::WorldToScreenPoint(*rect, corners[0]);
    const engine::Vector2 high = engine::RectTransformUtility::WorldToScreenPoint(*rect, corners[2]);
    // Sorted on each axis, since a mirrored or turned element can have corner 0 to the right of
    // corner 2 or above it.
    return engine::Rect::MinMax(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                                std::max(low.y, high.y));
}

std::optional<engine::Vector2> ScreenTaps::ReachablePixelOf(const engine::GameObject& element) {
    // Tested before RectOf, which throws for an object without a RectTransform.
    if (element.GetComponent<engine::RectTransform>() == nullptr || !element.ActiveInHierarchy())
        return std::nullopt;
    const engine::Rect bounds = RectOf(element);
    const engine::Vector2 low = bounds.Min();
    const engine::Vector2 high = bounds.Max();
    const auto reaches = [&element](engine::Vector2 pixel) {
        if (!OnScreen(pixel)) return false;
        const engine::GameObject* top = TopElementAt(pixel);
        // A hit on a descendant counts, so a label lying over its button does not make the button
        // unreachable.
        return top != nullptr && top->GetTransform().IsChildOf(element.GetTransform());
    };
    // The middle, then a grid inside the edges, rows nearest the middle first.
    const engine::Vector2 middle = bounds.Center();
    if (reaches(middle)) return middle;
    // Goes outwards in square rings 1 to 4, with 8, 16, 24 and 32 points. A fully covered element
    // therefore costs up to 80 raycasts after the one at the middle.
    for (int ring = 1; ring <= ReachSearchSteps / 2; ++ring) {
        for (int i = -ring; i <= ring; ++i) {
            for (int j = -ring; j <= ring; ++j) {
                // Keeps only the ring's outline, as smaller rings have tried the inside: in ring
                // 2, (1, -1) is skipped and (2, -1) is tried.
                if (std::max(std::abs(i), std::abs(j)) != ring) continue;
                // Dividing by 9, not 8, keeps the points off the edges: i = -4 gives about 0.056
                // and i = 4 about 0.944 of the width.
                const float fx = 0.5f + static_cast<float>(i) / (ReachSearchSteps + 1);
                const float fy = 0.5f + static_cast<float>(j) / (ReachSearchSteps + 1);
                const engine::Vector2 pixel{low.x + (high.x - low.x) * fx, low.y + (high.y - low.y) * fy};
                if (reaches(pixel)) return pixel;
            }
        }
    }
    return std::nullopt;
}

// The result is not held to the screen's bounds; FieldOpenAt tells whether a tap there would reach
// the field.
std::optional<engine::Vector2> ScreenTaps::PixelOfWorldPoint(engine::Vector2 world) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return engine::Vector2{screen.x, screen.y};
}

void ScreenTaps::Tap(engine::Vector2 pixel) {
    engine::InputSystem::Require().ScriptTap(pixel);
}

// Several objects may share the name. One that cannot be reached is passed over for the next, and
// the search ends after the first tap.
bool ScreenTaps::TapElement(const std::string& name, const engine::GameObject* within) {
    for (engine::GameObject* object : engine::detail::ObjectsInLoadedScenes(false)) {
        if (object->Name() != name) continue;
        if (within != nullptr && !object->GetTransform().IsChildOf(within->GetTransform())) continue;
        if (const auto pixel = ReachablePixelOf(*object)) {
            Tap(*pixel);
            return true;
        }
    }
    return false;
}
