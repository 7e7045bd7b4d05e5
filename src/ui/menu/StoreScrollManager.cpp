/*
 * Decides at the start of a drag who owns it and keeps to that until the drag ends. OnPointerDown
 * records the press point, OnBeginDrag compares it with the drag's first position and sets
 * _scroller, and OnDrag and OnEndDrag look only at that field. The pager therefore gets the begin,
 * the moves and the end of a drag, or none of them.
 */
#include "ui/menu/StoreScrollManager.h"

#include <cmath>

#include "core/events/EventsHolderMenuLayouts.h"
#include "engine/render/Camera.h"

engine::Vector2 StoreScrollManager::WorldPosition(const engine::PointerEventData& eventData) {
    const engine::Vector2 screen = eventData.Position();
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return screen;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {world.x, world.y};
}

void StoreScrollManager::SetListScrolling(bool on) {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(on);
}

void StoreScrollManager::OnPointerDown(engine::PointerEventData& eventData) {
    _touchPosition = WorldPosition(eventData);
}

void StoreScrollManager::OnBeginDrag(engine::PointerEventData& eventData) {
    const engine::Vector2 position = WorldPosition(eventData);
    if (position != _touchPosition) {
        const engine::Vector2 delta = position - _touchPosition;
        // Strictly greater, so an exact diagonal goes to the pager: a movement of (3, -5) stays
        // with the list, while (5, -3) and (4, 4) are passed on.
        if (std::abs(delta.y) > std::abs(delta.x)) {
            _scroller = Scrollers::Native;
            return;
        }
        _scroller = Scrollers::MainLayouts;
    }
    if (_scroller != Scrollers::MainLayouts) return;
    SetListScrolling(false);
    EventsHolderMenuLayouts::BeginDragLayouts(&eventData);
}

void StoreScrollManager::OnDrag(engine::PointerEventData& eventData) {
    if (_scroller == Scrollers::MainLayouts) EventsHolderMenuLayouts::DragLayouts(&eventData);
}

void StoreScrollManager::OnEndDrag(engine::PointerEventData& eventData) {
    if (_scroller == Scrollers::MainLayouts) EventsHolderMenuLayouts::EndDragLayouts(&eventData);
    // Reset only after the line above has read it. A later drag that starts exactly at its press
    // point then falls to the list.
    _scroller = Scrollers::Native;
    SetListScrolling(true);
}
