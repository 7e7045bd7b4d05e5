/*
 * Signals the in-game menu's state changes, animations and hidden blocks; handlers get no
 * arguments, so OnChangeStateMenu does not tell them which state is meant.
 */
#pragma once

#include "core/events/RaiseOperation.h"

// The in-game menu panel.
struct EventsHolderPanelGameSceneMenu {
    REEFPOP_BUS_EVENT(OnChangeStateMenu, ChangeStateMenu);
    REEFPOP_BUS_EVENT(OnPlayAnimationShow, PlayAnimationShow);
    REEFPOP_BUS_EVENT(OnPlayAnimationHide, PlayAnimationHide);
    REEFPOP_BUS_EVENT(OnEnableAllHiddenBlocks, EnableAllHiddenBlocks);
    REEFPOP_BUS_EVENT(OnDisableAllHiddenBlocks, DisableAllHiddenBlocks);
    REEFPOP_BUS_EVENT(OnCheckIfNeedToHideMenu, CheckIfNeedToHideMenu);
};
