#pragma once

#include "core/events/RaiseOperation.h"
#include "engine/scene/Component.h"

// The seasonal gift box's two animation moments. A component so that a scene object can carry it, but its
// events and raise operations are static and need no instance.
class EventsHolderContent : public engine::Component {
public:
    REEFPOP_BUS_EVENT(OnChristmasGiftBoxOpened, ChristmasGiftBoxOpened);
    REEFPOP_BUS_EVENT(OnChirstmasEnablingGiftIcons, ChirstmasEnablingGiftIcons);
};
