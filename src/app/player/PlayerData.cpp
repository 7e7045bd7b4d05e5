/*
 * Holds the player's progress, fills it from a loaded container and changes it in answer to events
 * from three buses: player data, common and playable objects. OnEnable subscribes the handlers and
 * marks the data not ready; Construct then copies the container in and marks it ready. The goal
 * queries read two tables keyed by goal id, one with the amounts still to collect and one with the
 * amounts collected.
 */
#include "app/player/PlayerData.h"

#include <algorithm>

#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/log/Log.h"
#include "core/singleton/IReadyToUseExtention.h"
#include "engine/runtime/Debug.h"

void PlayerData::OnEnable() {
    // This stands before the guard, so a repeated enable also marks the data not ready, and it
    // stays so until Construct runs again.
    IReadyToUseExtention::ChangeReadyToUseStatus(*this, false);
    // A repeated enable must not register the handlers a second time, or an event that carries a
    // difference, such as a gain of one life, could be applied twice.
    if (_subscribed) return;
    _subscribed = true;
    using P = EventsHolderPlayerData;
    P::OnLifeAmountChanged.Subscribe(this, &PlayerData::LifeAmountChanged);
    P::OnCoinAmountChanged.Subscribe(this, &PlayerData::CoinAmountChanged);
    P::OnChangeLifeTimer.Subscribe(this, &PlayerData::ChangeLifeTimer);
    P::OnChangeInfinityLifeTimer.Subscribe(this, &PlayerData::ChangeInfinityLifeTimer);
    P::OnScoreAmountChanged.Subscribe(this, &PlayerData::ScoreAmountChanged);
    P::OnMovesAmountChanged.Subscribe(this, &PlayerData::MovesAmountChanged);
    P::OnBooster1AmountChanged.Subscribe(this, &PlayerData::ChangeBooster1Amount);
    P::OnBooster2AmountChanged.Subscribe(this, &PlayerData::ChangeBooster2Amount);
    P::OnBooster3AmountChanged.Subscribe(this, &PlayerData::ChangeBooster3Amount);
    P::OnChangePowerUpsPistolAmount.Subscribe(this, &PlayerData::ChangePowerUpsPistolAmount);
    P::OnChangePowerUpsRocketsAmount.Subscribe(this, &PlayerData::ChangePowerUpsRocketsAmount);
    P::OnChangePowerUpsFanAmount.Subscribe(this, &PlayerData::ChangePowerUpsFanAmount);
    P::OnMaxAvailableLevelChanged.Subscribe(this, &PlayerData::MaxAvailableLevelChanged);
    P::OnChangeMusicVolume.Subscribe(this, &PlayerData::ChangeMusicVolume);
    P::OnChangeSoundsVolume.Subscribe(this, &PlayerData::ChangeSoundsVolume);
    P::OnTermsChanged.Subscribe(this, &PlayerData::TermsChanged);
    P::OnWinStreakCountChanged.Subscribe(this, &PlayerData::ChangeWinStreakCount);
    P::OnOnPlixPlixPassedLevel.Subscribe(this, &PlayerData::OnPlixPlixPassed);
    P::OnOnPlixPlixLevelsQuestionnaire.Subscribe(this, &PlayerData::OnPlixPlixQuestionnaire);
    P::OnSetStateBoosterLine.Subscribe(this, &PlayerData::SetStateBoosterLine);
    P::OnSetStateBoosterCross.Subscribe(this, &PlayerData::SetStateBoosterCross);
    P::OnSetStateBoosterMine.Subscribe(this, &PlayerData::SetStateBoosterMine);
    P::OnResetStateBoosters.Subscribe(this, &PlayerData::ResetStateBoosters);
    P::OnApplicationPauseStateChanged.Subscribe(this, &PlayerData::ApplicationPauseStateChanged);
    P::OnAdsRemovedChanged.Subscribe(this, &PlayerData::AdsRemovedChanged);
    P::OnDailyAdsChestRewardClaim.Subscribe(this, &PlayerData::ChangeDailyAdsChestRewardClaim);
    using C = EventsHolderCommon;
    C::OnLevelReadyToLaunch.Subscribe(this, &PlayerData::LevelLaunched);
    C::OnLevelFinished.Subscribe(this, &PlayerData::LevelFinished);
    C::OnGiftTimerTaken.Subscribe(this, &PlayerData::GiftTimerTaken);
    C::OnChangeLevelOfGiftReceived.Subscribe(this, &PlayerData::ChangeLevelOfGiftReceived);
    C::OnChangeShownFirstTime.Subscribe(this, &PlayerData::ChangeShownFirstTime);
    C::OnChangeAmountBallsCollected.Subscribe(this, &PlayerData::ChangeAmountBallsCollected);
    using O = EventsHolderPlayableObject;
    O::OnGoalObjectReceived.Subscribe(this, &PlayerData::ObjectRemovedFromScene);
    O::OnStageChanged.Subscribe(this, &PlayerData::ChangeStage);
}

// Overwrites the saved part of the state only. Score, moves, stage, the selected boosters and the
// goal tables are not taken from the container and keep the values they had.
void PlayerData::Construct(const EvilPlayerProgressContainer& container) {
    _lastPlayedLevelWinStatus = container.lastPlayedLevelWinStatus;
    _giftTimerClaimStatus = container.giftTimerClaimStatus;
    _currentLevel = container.playerCurrentLevel;
    // A file from another writer may hold a level below 1, which no level is; the player keeps level 1 then.
    _maxAvailableLevel = container.PlayerMaxAvailableLevelPrivate();
    // A stored 0 or -4 becomes 1, while a stored 7 passes unchanged.
    if (_maxAvailableLevel < 1) {
        engine::Debug::LogWarning("\t Player data: the highest available level " +
                                  std::to_string(_maxAvailableLevel) + " is no level; 1 is used");
        _maxAvailableLevel = 1;
    }
    // Both timers are points in time, not durations left to run: LivesManager subtracts the first
    // from the device timer's seconds and compares the second with them.
    _lifeTimer = container.lifeTimer;
    _infinityLifeTimer = container.infinityLifeTimerTotalSec;
    // The container numbers the boosters where this class names them: 1 is the row, 2 the cross
    // and 3 the mine. Swapping two of these lines would exchange the player's stocks.
    _boosterRow = container.Booster1;
    _boosterCross = container.Booster2;
    _boosterMine = container.Booster3;
    _pistol = container.Pistol;
    _fan = container.Fan;
    _rocket = container.Rocket;
    _coins = container.Coins;
    _starList = container.keyProgress;
    _music = container.music;
    _sounds = container.sounds;
    _terms = container.terms;
    _adsRemoved = container._adsIsRemoved;
    _winStreakCount = container.winStreakCount;
    _dailyAdsChestRewardClaim = container.dailyAdsChestRewardClaim;
    _applicationPaused = container.applicationPaused;
    // A file written while lives could fall below 0 may hold a negative count.
    _playerLifes = std::max(container.lifeAmount, 0);
    // A container without this list yields a list holding the single entry 0, whereas a list that
    // is present but empty stays empty.
    _unlockGiftLevels = container.unlockGiftLevels.value_or(std::vector<int>{0});
    _onPlixPlixLevelsPassed = container.onPlixPlixLevelsPassed;
    _onPlixKelvoQuestionnaire = container.onPlixKelvoQuestionnaire;
    _shownFirstTime = container.shownFirstTime;
    _amountBallsCollected = container.amountBallsCollected;
    _levelOfGiftReceived = container.levelOfGiftReceived;
    Log::LogOut("\t Player Data Constructed: ");
    // Ready is set last, so code that waits for the status does not meet half-copied progress.
    IReadyToUseExtention::ChangeReadyToUseStatus(*this, true);
}

// Amounts count down, so a goal is met at 0 or below: remaining amounts of 0 and -2 give true, 0
// and 1 give false. An empty table also gives true, so the answer means something only once the
// level's goals are filled in.
bool PlayerData::GoalCollected() const {
    return std::all_of(_goalToCollectDictionary.begin(), _goalToCollectDictionary.end(),
                       [](const auto& goal) { return goal.second <= 0; });
}

int PlayerData::GetAmountToCollect(const std::string& goalObjectId) const {
    // An id that is no goal reads 0, the same as a goal already met, so the result alone cannot
    // tell the two apart.
    const auto found = _goalToCollectDictionary.find(goalObjectId);
    return found == _goalToCollectDictionary.end() ? 0 : found->second;
}

int PlayerData::GetAmountToCollect(std::span<const std::string> goalObjectId) const {
    // The first id found in the table decides, even with an amount of 0, and amounts are not added
    // up. For the ids a, b, c and a table of b = 0 and c = 5 the result is 0, so the order of the
    // ids matters.
    for (const std::string& id : goalObjectId) {
        const auto found = _goalToCollectDictionary.find(id);
        if (found != _goalToCollectDictionary.end()) return found->second;
    }
    return 0;
}

// Reads the table of collected amounts, not the one counting down; an id with no entry there gives
// 0.
int PlayerData::GetAmountCollected(const std::string& goalObjectId) const {
    const auto found = _goalCollectedDictionary.find(goalObjectId);
    return found == _goalCollectedDictionary.end() ? 0 : found->second;
}

// Raises the save event on the bus and writes no file here.
void PlayerData::SaveRequest() {
    EventsHolderPlayerData::SaveRequest();
}
