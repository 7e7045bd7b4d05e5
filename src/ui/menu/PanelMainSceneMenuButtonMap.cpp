/*
 * Decides what a tap on the map button does while the map is already current: open the play pop-up
 * for the player's highest available level, or the out-of-levels pop-up if there is none to play.
 */
#include "ui/menu/PanelMainSceneMenuButtonMap.h"

#include <string>

#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/log/Log.h"
#include "engine/runtime/Debug.h"
#include "level/LevelData.h"

void PanelMainSceneMenuButtonMap::ActionClickWhenButtonActive() {
    const int maxPossible = AccessorGameSessionSettings::MaxPossibleToPlayLevel();
    Log::LogOut("\t \t  * * * AccessorGameSessionSettings.MaxPossibleToPlayLevel : " +
                std::to_string(maxPossible));
    const int level = AccessorPlayerData::MaxAvailableLevel();
    // The limit itself is not playable: with a limit of 100, level 99 goes on to be loaded and
    // level 100 opens the out-of-levels pop-up.
    if (level >= maxPossible) {
        EventsHolderPopUpLayouts::OpenLayoutOutOfLevel();
        return;
    }
    // A level the bank does not hold would leave the play pop-up showing the level inspected before.
    if (!LevelData::Require().LoadInspectLevel(level)) {
        engine::Debug::LogError("\t Level " + std::to_string(level) +
                                " cannot be played: the out-of-levels pop-up opens instead");
        EventsHolderPopUpLayouts::OpenLayoutOutOfLevel();
        return;
    }
    // Reached only after LoadInspectLevel succeeded.
    EventsHolderPopUpLayouts::OpenLayoutPlay();
}
