/*
 * Turns the screen's safe area into anchor fractions and pins the element to them, both when it is
 * enabled and on each layout pass.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/math/Rect.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

SafeAreaFitter::Anchors SafeAreaFitter::SafeAreaAnchors() {
    auto width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    Rect safe = Screen::SafeArea();
    // Avoids dividing by zero by covering the whole parent. Otherwise a left edge at 100 on a
    // 2000-pixel screen gives 0.05.
    if (width <= 0.0f || height <= 0.0f) return {{0.0f, 0.0f}, {1.0f, 1.0f}};
    return {{safe.XMin() / width, safe.YMin() / height}, {safe.XMax() / width, safe.YMax() / height}};
}

void SafeAreaFitter::SetLayout() {
    RectTransform& rect = RectTransform::Of(GetGameObject());
    Anchors anchors = SafeAreaAnchors();
    // Setters refresh all child rectangles, so unchanged values are not written again.
    if (rect.AnchorMin() != anchors.min || rect.AnchorMax() != anchors.max)
        rect.SetAnchors(anchors.min, anchors.max);
    if (rect.OffsetMin() != Vector2{}) rect.SetOffsetMin({});
    if (rect.OffsetMax() != Vector2{}) rect.SetOffsetMax({});
}

}  // namespace engine
