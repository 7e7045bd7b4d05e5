#pragma once

#include "core/events/RaiseOperation.h"

// Level loading's own notification: prepare-level asked for a level that could not be loaded (outside the
// bank, or a text that fails validation). It is raised instead of level-ready, after the error has been
// logged; the previous level record is untouched, so the view switch can give the life back and return.
struct EventsHolderLevel {
    REEFPOP_BUS_EVENT(OnLevelLoadFailed, LevelLoadFailed, int /*levelNum*/);
};
