/*
 * Widens the safe area a little, then sets it as the panel's anchors, as fractions of the screen
 * size.
 */
#include "app/screen/SafeAreaScale.h"

#include "engine/runtime/Screen.h"
#include "engine/scene/GameObject.h"

engine::Rect SafeAreaScale::FittedSafeArea(engine::Rect safeArea, float screenHeight) {
    if (safeArea.height == screenHeight) return safeArea;
    const float bottom = safeArea.y * 25.0f / 100.0f;
    // With a screen height of 2400, y 100 and height 2200, bottom is 25 and top is 10, giving y 75
    // and height 2235.
    const float top = (screenHeight - (safeArea.y + safeArea.height)) * 10.0f / 100.0f;
    safeArea.y -= bottom;
    // The height takes in bottom too, because lowering y alone would pull the top edge down.
    safeArea.height += bottom + top;
    return safeArea;
}

void SafeAreaScale::Awake() {
    engine::RectTransform& panel = engine::RectTransform::Of(GetGameObject());
    _panel = &panel;
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    const engine::Rect area = FittedSafeArea(engine::Screen::SafeArea(), height);
    // The stored area starts as all zeros, so a first call stops here only for an empty area at
    // the origin.
    if (area == _lastSafeArea) return;
    _lastSafeArea = area;
    panel.SetAnchors({area.x / width, area.y / height},
                     {(area.x + area.width) / width, (area.y + area.height) / height});
}
