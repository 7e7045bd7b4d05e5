#pragma once

#include "core/events/RaiseOperation.h"

namespace engine {
class PointerEventData;
}

// The main screen's horizontally sliding layouts. The drag events pass the toolkit's pointer event through.
struct EventsHolderMenuLayouts {
    REEFPOP_BUS_EVENT(OnOpenLayoutSettings, OpenLayoutSettings);
    REEFPOP_BUS_EVENT(OnOpenLayoutLives, OpenLayoutLives);
    REEFPOP_BUS_EVENT(OnOpenLayoutMap, OpenLayoutMap);
    REEFPOP_BUS_EVENT(OnOpenLayoutStore, OpenLayoutStore);
    REEFPOP_BUS_EVENT(OnOpenLayoutTeams, OpenLayoutTeams);
    REEFPOP_BUS_EVENT(OnOpenedLayoutByIndex, OpenedLayoutByIndex, int /*index*/);
    REEFPOP_BUS_EVENT(OnBeginDragLayouts, BeginDragLayouts, engine::PointerEventData* /*eventData*/);
    REEFPOP_BUS_EVENT(OnDragLayouts, DragLayouts, engine::PointerEventData* /*eventData*/);
    REEFPOP_BUS_EVENT(OnEndDragLayouts, EndDragLayouts, engine::PointerEventData* /*eventData*/);
    REEFPOP_BUS_EVENT(OnUpdatedSliderPosition, UpdatedSliderPosition, float /*offset*/);
    REEFPOP_BUS_EVENT(OnOffsetMainLayout, OffsetMainLayout, float /*percent*/);
};
