/*
 * Reads the safe area in Awake and turns it into anchors in Start, raising the event after all
 * four are set. If the check in Start fails, the full-screen defaults stay and no event is raised.
 */
#include "app/screen/SafeAreaData.h"

#include "core/events/EventsHolderCommon.h"
#include "engine/runtime/Screen.h"

void SafeAreaData::Awake() {
    _rect = engine::Screen::SafeArea();
}

void SafeAreaData::Start() {
    const engine::Resolution screen = engine::Screen::CurrentResolution();
    if (!(_rect.y < static_cast<float>(screen.height))) return;
    _safeAreaPositionStart = {_rect.x, _rect.y};
    _safeAreaPositionEnd = {_rect.x + _rect.width, _rect.y + _rect.height};
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    // On a 1080 by 2400 screen, an area at y 60 with height 2220 gives bottom 0.025 and top 0.95.
    _anchorLeft = _safeAreaPositionStart.x / width;
    _anchorRight = _safeAreaPositionEnd.x / width;
    _anchorTop = _safeAreaPositionEnd.y / height;
    _anchorBottom = _safeAreaPositionStart.y / height;
    EventsHolderCommon::DefinedAnchors();
}
