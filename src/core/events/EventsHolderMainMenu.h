#pragma once

#include "core/events/RaiseOperation.h"

// The main screen's bottom bar and the map button's level number.
struct EventsHolderMainMenu {
    REEFPOP_BUS_EVENT(OnActivateButtonSettings, ActivateButtonSettings);
    REEFPOP_BUS_EVENT(OnActivateButtonLives, ActivateButtonLives);
    REEFPOP_BUS_EVENT(OnActivateButtonMap, ActivateButtonMap);
    REEFPOP_BUS_EVENT(OnActivateButtonStore, ActivateButtonStore);
    REEFPOP_BUS_EVENT(OnActivateButtonTeams, ActivateButtonTeams);
    REEFPOP_BUS_EVENT(OnUpdatedLevelNumber, UpdatedLevelNumber);
};
