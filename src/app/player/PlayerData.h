#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/assets/DataAsset.h"
#include "app/player/ICurrentLevelRecord.h"
#include "app/player/IGoalIdCatalogue.h"
#include "app/progress/EvilPlayerProgressContainer.h"
#include "core/kinds/PrefabName.h"
#include "core/singleton/IReadyToUse.h"

namespace engine {
class GameObject;
}

// The player's state: what lasts from run to run (levels, lives and their clocks, coins, boosters, switches,
// meta-game flags) and what belongs to the running level (score, moves, stage, goals, the boosters chosen for
// the next level). Filled once from the progress record (Construct); after that it changes only through the
// player-data, common and playable-object bus events it hears from its loading on, each change clamped as the
// game's rules say and followed by a save request (except the booster choice). Read through
// AccessorPlayerData. Ready (readiness registry) once constructed.
class PlayerData : public DataAsset, public IReadyToUse {
public:
    PlayerData() = default;

    // Subscribes the handlers for the rest of the asset's life and marks the data not ready.
    void OnEnable() override;

    // Fills the saved fields from the record and marks the data ready. Raises nothing, requests no save.
    void Construct(const EvilPlayerProgressContainer& container);

    // Editor wiring: the level store's current-level record (the level reset reads it) and the object
    // catalogue (a received goal object counts under its kind's goal ids).
    void SetCurrentLevelScripObj(std::shared_ptr<const ICurrentLevelRecord> record) {
        _currentLevelScripObj = std::move(record);
    }
    const std::shared_ptr<const ICurrentLevelRecord>& CurrentLevelScripObj() const {
        return _currentLevelScripObj;
    }
    void SetGoalCatalogue(std::shared_ptr<const IGoalIdCatalogue> catalogue) {
        _goalCatalogue = std::move(catalogue);
    }

    bool LastPlayedLevelWinStatus() const { return _lastPlayedLevelWinStatus; }
    bool GiftTimerClaimStatus() const { return _giftTimerClaimStatus; }
    int CurrentLevel() const { return _currentLevel; }
    int MaxAvailableLevel() const { return _maxAvailableLevel; }
    std::int64_t LifeTimer() const { return _lifeTimer; }
    std::int64_t InfinityLifeTimer() const { return _infinityLifeTimer; }
    const std::vector<std::string>& GoalObjectsId() const { return _goalObjectsId; }
    int Score() const { return _score; }
    int MovesRemain() const { return _movesRemain; }
    int Stage() const { return _stage; }
    int BoosterRow() const { return _boosterRow; }
    int BoosterCross() const { return _boosterCross; }
    int BoosterMine() const { return _boosterMine; }
    int Pistol() const { return _pistol; }
    int Fan() const { return _fan; }
    int Rocket() const { return _rocket; }
    int Coins() const { return _coins; }
    const std::optional<std::vector<int>>& StarList() const { return _starList; }
    bool SelectBoosterRow() const { return _selectBoosterRow; }
    bool SelectBoosterCross() const { return _selectBoosterCross; }
    bool SelectBoosterMine() const { return _selectBoosterMine; }
    bool Music() const { return _music; }
    bool Sounds() const { return _sounds; }
    bool Terms() const { return _terms; }
    bool AdsRemoved() const { return _adsRemoved; }
    int WinStreakCount() const { return _winStreakCount; }
    bool DailyAdsChestRewardClaim() const { return _dailyAdsChestRewardClaim; }
    bool ApplicationPaused() const { return _applicationPaused; }
    int PlayerLifes() const { return _playerLifes; }
    // The main menu's dot bar adds unlocked gift levels to this list in place.
    std::vector<int>& UnlockGiftLevels() { return _unlockGiftLevels; }
    bool OnPlixPlixLevelsPassed() const { return _onPlixPlixLevelsPassed; }
    bool OnPlixPlixLevelsQuestionnaire() const { return _onPlixKelvoQuestionnaire; }
    bool ShownFirstTime() const { return _shownFirstTime; }
    int AmountBallsCollected() const { return _amountBallsCollected; }
    int LevelOfGiftReceived() const { return _levelOfGiftReceived; }

    // True when nothing is left to collect (also when the level has no goals).
    bool GoalCollected() const;
    // The amount still to collect of a goal of the running level; 0 for an id that is no goal.
    int GetAmountToCollect(const std::string& goalObjectId) const;
    // The amount of the first id that is a goal of the running level; 0 when none is.
    int GetAmountToCollect(std::span<const std::string> goalObjectId) const;
    // The amount collected so far of a goal of the running level; 0 for an id that is no goal.
    int GetAmountCollected(const std::string& goalObjectId) const;

private:
    void LifeAmountChanged(int inreaseBy, bool updateTimer);
    void CoinAmountChanged(int inreaseBy);
    void ChangeLifeTimer(std::int64_t seconds);
    void ChangeInfinityLifeTimer(std::int64_t seconds);
    void ScoreAmountChanged(int inreaseBy);
    void MovesAmountChanged(int inreaseBy);
    void ChangeBooster1Amount(int inreaseBy);
    void ChangeBooster2Amount(int inreaseBy);
    void ChangeBooster3Amount(int inreaseBy);
    void ChangePowerUpsPistolAmount(int inreaseBy);
    void ChangePowerUpsRocketsAmount(int inreaseBy);
    void ChangePowerUpsFanAmount(int inreaseBy);
    void MaxAvailableLevelChanged(int newMaxAvailableLevel);
    void ChangeMusicVolume(bool state);
    void ChangeSoundsVolume(bool state);
    void TermsChanged(bool termsFlag);
    void ChangeWinStreakCount(int inreaseBy);
    void OnPlixPlixPassed(bool state);
    void OnPlixPlixQuestionnaire(bool state);
    void SetStateBoosterLine(bool state);
    void SetStateBoosterCross(bool state);
    void SetStateBoosterMine(bool state);
    void ResetStateBoosters();
    void LevelLaunched();
    void LevelFinished(bool userWon);
    void GiftTimerTaken(bool state);
    void ChangeLevelOfGiftReceived(int value);
    void ObjectRemovedFromScene(engine::GameObject* playableObject, PrefabName objectId);
    void ChangeStage(int stageId);
    // Fields that only pass from the file to the next save unless one of these events changes them.
    void ApplicationPauseStateChanged(bool pauseState);
    void AdsRemovedChanged(bool newValue);
    void ChangeDailyAdsChestRewardClaim(bool newValue);
    void ChangeShownFirstTime(bool state);
    void ChangeAmountBallsCollected(int value);

    // Adds to a stock held at 0 or more, then requests a save.
    void AddClampedAtZero(int& field, int inreaseBy);
    // Stores a new value, then requests a save.
    template <class T>
    void Store(T& field, T value) {
        field = value;
        SaveRequest();
    }
    static void SaveRequest();

    std::shared_ptr<const ICurrentLevelRecord> _currentLevelScripObj;
    std::shared_ptr<const IGoalIdCatalogue> _goalCatalogue;
    bool _subscribed = false;

    bool _lastPlayedLevelWinStatus = false;
    bool _giftTimerClaimStatus = false;
    int _currentLevel = 0;
    int _maxAvailableLevel = 0;
    std::int64_t _lifeTimer = 0;
    std::int64_t _infinityLifeTimer = 0;
    std::vector<std::string> _goalObjectsId;
    int _score = 0;
    int _movesRemain = 0;
    int _stage = 0;
    int _boosterRow = 0;
    int _boosterCross = 0;
    int _boosterMine = 0;
    int _pistol = 0;
    int _fan = 0;
    int _rocket = 0;
    int _coins = 0;
    std::optional<std::vector<int>> _starList;
    bool _selectBoosterRow = false;
    bool _selectBoosterCross = false;
    bool _selectBoosterMine = false;
    bool _music = false;
    bool _sounds = false;
    bool _terms = false;
    bool _adsRemoved = false;
    int _winStreakCount = 0;
    bool _dailyAdsChestRewardClaim = false;
    bool _applicationPaused = false;
    int _playerLifes = 0;
    std::vector<int> _unlockGiftLevels;
    std::map<std::string, int> _goalToCollectDictionary;
    std::map<std::string, int> _goalCollectedDictionary;
    bool _onPlixPlixLevelsPassed = false;
    bool _onPlixKelvoQuestionnaire = false;
    bool _shownFirstTime = false;
    int _amountBallsCollected = 0;
    int _levelOfGiftReceived = 0;
};
