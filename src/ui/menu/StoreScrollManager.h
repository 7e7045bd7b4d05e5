#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

// A vertical list inside a page of the main menu: a drag that starts more sideways than upright belongs to
// the pager, and is passed to it over EventsHolderMenuLayouts while the list's own scroll view is off.
class StoreScrollManager : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    enum class Scrollers { Native = 0, MainLayouts = 1 };

    StoreScrollManager() = default;
    explicit StoreScrollManager(engine::ScrollRect* scrollRect) : _scrollRect(scrollRect) {}

    // Remember where the finger went down (world position, from the main camera; the screen position
    // without one).
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // Chooses the drag's owner from its first movement; a drag that starts exactly at the press keeps the
    // previous choice.
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    // Back to Native, with the list's scroll view on again.
    void OnEndDrag(engine::PointerEventData& eventData) override;

    Scrollers Scroller() const { return _scroller; }
    engine::Vector2 TouchPosition() const { return _touchPosition; }

private:
    static engine::Vector2 WorldPosition(const engine::PointerEventData& eventData);
    void SetListScrolling(bool on);

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Vector2 _touchPosition;
    Scrollers _scroller = Scrollers::Native;
};
