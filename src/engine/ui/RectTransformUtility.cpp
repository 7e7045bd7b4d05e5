/*
 * Converts points between the screen and an element's space in two steps, with world space in
 * between: the canvas matrix links screen and world, and the element's world matrix links world
 * and local. Going from the screen inverts both, so either step can yield nullopt.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Matrix2D RectTransformUtility::WorldToScreen(const RectTransform& rect) {
    const Canvas* canvas = rect.GetGameObject().GetComponentInParent<Canvas>(true);
    return canvas != nullptr ? canvas->WorldToScreen() : Matrix2D{};
}

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint) {
    Matrix2D toScreen = WorldToScreen(rect);
    // A determinant near zero means the matrix flattens the plane and has no usable inverse. A
    // uniform scale of 0.001 still passes, at about 1e-6.
    if (std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) < 1e-12f) return std::nullopt;
    Vector2 world = toScreen.Inverse().MultiplyPoint(screenPoint);
    // The 2D mapping carries no depth, so z comes from the element.
    return Vector3{world.x, world.y, rect.GetTransform().Position().z};
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint) {
    std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint);
    if (!world) return std::nullopt;
    const Matrix2D& toWorld = rect.GetTransform().WorldMatrix();
    // An element scaled to zero on one axis ends here.
    if (std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-12f) return std::nullopt;
    return toWorld.Inverse().MultiplyPoint(world->XY());
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint);
    // A failed conversion counts as a miss.
    return local && rect.GetRect().Contains(*local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const RectTransform& rect, Vector3 worldPoint) {
    return WorldToScreen(rect).MultiplyPoint(worldPoint.XY());
}

}  // namespace engine
