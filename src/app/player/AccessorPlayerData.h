#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/player/PlayerData.h"
#include "core/kinds/PrefabName.h"

// The read facade of the player's state: every read goes to the player data of PlayerDataSingleton (and
// throws while it has none). Changes go through the bus events PlayerData hears, never through here.
class AccessorPlayerData {
public:
    static bool LastPlayedLevelWinStatus() { return Data().LastPlayedLevelWinStatus(); }
    static bool GiftTimerClaimStatus() { return Data().GiftTimerClaimStatus(); }
    static int CurrentLevel() { return Data().CurrentLevel(); }
    static int MaxAvailableLevel() { return Data().MaxAvailableLevel(); }
    static std::int64_t LifeTimer() { return Data().LifeTimer(); }
    static std::int64_t InfinityLifeTimer() { return Data().InfinityLifeTimer(); }
    static int Score() { return Data().Score(); }
    static int MovesRemain() { return Data().MovesRemain(); }
    static int Stage() { return Data().Stage(); }
    static int BoosterRow() { return Data().BoosterRow(); }
    static int BoosterCross() { return Data().BoosterCross(); }
    static int BoosterMine() { return Data().BoosterMine(); }
    static int Pistol() { return Data().Pistol(); }
    static int Fan() { return Data().Fan(); }
    static int Rocket() { return Data().Rocket(); }
    static int Coins() { return Data().Coins(); }
    static const std::optional<std::vector<int>>& StarList() { return Data().StarList(); }
    static bool SelectBoosterRow() { return Data().SelectBoosterRow(); }
    static bool SelectBoosterCross() { return Data().SelectBoosterCross(); }
    static bool SelectBoosterMine() { return Data().SelectBoosterMine(); }
    static bool Music() { return Data().Music(); }
    static bool Sounds() { return Data().Sounds(); }
    static bool Terms() { return Data().Terms(); }
    static bool AdsRemoved() { return Data().AdsRemoved(); }
    static int WinStreakCount() { return Data().WinStreakCount(); }
    static bool DailyAdsChestRewardClaim() { return Data().DailyAdsChestRewardClaim(); }
    static bool ApplicationPaused() { return Data().ApplicationPaused(); }
    static int PlayerLifes() { return Data().PlayerLifes(); }
    static std::vector<int>& UnlockGiftLevels() { return Data().UnlockGiftLevels(); }
    static bool OnPlixPlixLevelsPassed() { return Data().OnPlixPlixLevelsPassed(); }
    static bool ShownFirstTime() { return Data().ShownFirstTime(); }
    static int AmountBallsCollected() { return Data().AmountBallsCollected(); }
    static int LevelOfGiftReceived() { return Data().LevelOfGiftReceived(); }
    static bool OnPlixPlixLevelsQuestionnaire() { return Data().OnPlixPlixLevelsQuestionnaire(); }
    static const std::vector<std::string>& GoalObjectsId() { return Data().GoalObjectsId(); }

    // The kinds placed on the field for a chosen booster: the middle size of each type.
    static PrefabName UserBoosterRowPrefab() { return PrefabName::BoosterRow2; }
    static PrefabName UserBoosterCrossPrefab() { return PrefabName::BoosterCross2; }
    static PrefabName UserBoosterMinePrefab() { return PrefabName::BoosterMine2; }

    static bool GoalCollected() { return Data().GoalCollected(); }
    static int GetAmountToCollect(const std::string& goalObjectId) {
        return Data().GetAmountToCollect(goalObjectId);
    }
    static int GetAmountToCollect(std::span<const std::string> goalObjectId) {
        return Data().GetAmountToCollect(goalObjectId);
    }

    // Asks for the progress file to be written (the boosters' base does when the last explosion is over).
    static void DataUpdateForceed();

private:
    static PlayerData& Data();
};
