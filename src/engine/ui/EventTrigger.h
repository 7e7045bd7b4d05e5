#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
};

// Runs listeners per pointer event type, for objects that react to pointer events without a handler
// component of their own. It takes every pointer event on its object, drags included, so a trigger inside a
// scroll view keeps drags from reaching the view unless a listener passes them on. Its handlers are public so
// code can hand it events received elsewhere.
class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IDropHandler,
                           public IScrollHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UIEvent<PointerEventData&> callback;
    };

    std::vector<Entry>& Triggers() { return _triggers; }
    // The callback of the first entry of that type, added when there is none.
    UIEvent<PointerEventData&>& EntryFor(EventTriggerType type);

    void OnPointerEnter(PointerEventData& eventData) override {
        Run(EventTriggerType::PointerEnter, eventData);
    }
    void OnPointerExit(PointerEventData& eventData) override {
        Run(EventTriggerType::PointerExit, eventData);
    }
    void OnPointerDown(PointerEventData& eventData) override {
        Run(EventTriggerType::PointerDown, eventData);
    }
    void OnPointerUp(PointerEventData& eventData) override { Run(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override {
        Run(EventTriggerType::PointerClick, eventData);
    }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Run(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Run(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Run(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Run(EventTriggerType::EndDrag, eventData); }
    void OnDrop(PointerEventData& eventData) override { Run(EventTriggerType::Drop, eventData); }
    void OnScroll(PointerEventData& eventData) override { Run(EventTriggerType::Scroll, eventData); }

private:
    // Every entry of the type, in order.
    void Run(EventTriggerType type, PointerEventData& eventData);

    std::vector<Entry> _triggers;
};

}  // namespace engine
