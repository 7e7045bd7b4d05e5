/*
 * Signals life changes; only the amount event passes a number, so handlers of the others must read
 * any state elsewhere.
 */
#pragma once

#include "core/events/RaiseOperation.h"

// Lives.
struct EventsHolderLivesManager {
    REEFPOP_BUS_EVENT(OnUpdatedLivesData, UpdatedLivesData);
    REEFPOP_BUS_EVENT(OnBuyAllLives, BuyAllLives);
    REEFPOP_BUS_EVENT(OnTakeLife, TakeLife);
    REEFPOP_BUS_EVENT(OnReturnLife, ReturnLife);
    REEFPOP_BUS_EVENT(OnChangeLivesAmont, ChangeLivesAmont, int /*amount*/);
};
