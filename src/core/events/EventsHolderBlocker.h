#pragma once

#include "core/events/RaiseOperation.h"

// The full-screen click blocker: a plain switch, no counter (any deactivation hides it).
struct EventsHolderBlocker {
    REEFPOP_BUS_EVENT(OnActivateBlocker, ActivateBlocker);
    REEFPOP_BUS_EVENT(OnDeactivateBlocker, DeactivateBlocker);
    REEFPOP_BUS_EVENT(OnResetClickType, ResetClickType);
    REEFPOP_BUS_EVENT(OnSetClickTypeWinEvent, SetClickTypeWinEvent);
};
