#pragma once

#include "core/events/RaiseOperation.h"

// The base of every layout that keeps a back stack (user interface).
class PreviousLayoutAbstract;

// What pop-ups and additional layouts share: ends of show and hide animations and the back stack.
struct EventsHolderLayouts {
    REEFPOP_BUS_EVENT(OnOpenedLayout, OpenedLayout);
    REEFPOP_BUS_EVENT(OnClosedLayout, ClosedLayout);
    // The layout that has just closed and asks to be stacked.
    REEFPOP_BUS_EVENT(OnPassLayoutPrevious, PassLayoutPrevious, PreviousLayoutAbstract* /*layout*/);
    REEFPOP_BUS_EVENT(OnOpenLayoutPrevious, OpenLayoutPrevious);
    REEFPOP_BUS_EVENT(OnClosedLayoutChristmasGiftBox, ClosedLayoutChristmasGiftBox);
};
