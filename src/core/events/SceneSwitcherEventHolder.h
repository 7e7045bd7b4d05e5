#pragma once

#include "core/events/RaiseOperation.h"

// Switching between the main view and the game view.
struct SceneSwitcherEventHolder {
    REEFPOP_BUS_EVENT(OnOpenScene, OpenScene);
    REEFPOP_BUS_EVENT(OnLoadSceneMain, LoadSceneMain);
    REEFPOP_BUS_EVENT(OnLoadSceneGame, LoadSceneGame);
    REEFPOP_BUS_EVENT(OnInitializedSceneMain, InitializedSceneMain);
    REEFPOP_BUS_EVENT(OnInitializedSceneGame, InitializedSceneGame);
};
