/*
 * Turns each level-finished event into a change of the win streak, which it raises as a
 * player-data event instead of writing the count itself.
 */
#include "app/lives/WinStreakObserver.h"

#include <stdexcept>

#include "app/player/AccessorPlayerData.h"
#include "app/player/PlayerDataSingleton.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPlayerData.h"

void WinStreakObserver::OnEnable() {
    EventsHolderCommon::OnLevelFinished.Subscribe(this, &WinStreakObserver::LevelFinished);
}

void WinStreakObserver::OnDisable() {
    EventsHolderCommon::OnLevelFinished.Unsubscribe(this, &WinStreakObserver::LevelFinished);
}

void WinStreakObserver::LevelFinished(bool userWon) {
    if (!userWon) {
        // The event carries a difference, so a reset sends the negated count: a streak of 3 sends
        // -3.
        EventsHolderPlayerData::ChangeWinStreakCount(-AccessorPlayerData::WinStreakCount());
        return;
    }
    // The level just played is the level store's current level, which the player data's reset reads too.
    const auto& level = RequireAsset(PlayerDataSingleton::Require().PlayerData(), "PlayerDataSingleton")
                            .CurrentLevelScripObj();
    // Only a win gets this far, so a loss resets the streak even without a level record.
    if (level == nullptr) throw std::logic_error("WinStreakObserver: no current-level record");
    // A win below the permitted level leaves the count as it is; it neither adds to the streak nor
    // breaks it.
    if (level->LevelNum() >= AccessorGameSessionSettings::WinStreakLevelPermission()) {
        EventsHolderPlayerData::ChangeWinStreakCount(1);
    }
}
