// The bus handlers of PlayerData: every change of the player's state goes through one of them.
#include "app/player/PlayerData.h"

#include <algorithm>
#include <stdexcept>

#include "app/clock/DeviceTimer.h"
#include "app/player/AccessorPlayerDataBuffer.h"
#include "app/player/PlayerDataBuffer.h"
#include "app/player/SaturatingAdd.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/qel/QelInvokerMethods.h"
#include "engine/runtime/Debug.h"

// Turns bus events into changes of the player's fields. Amounts are added with a floor of 0 and a
// ceiling at the largest int, so a stock of 3 changed by -5 becomes 0, while flags, levels and
// stages are simply replaced. Where a handler also announces its change, it stores the field
// first, so hearers read the new value, and requests the save last. LevelLaunched builds the goal
// tables that ObjectRemovedFromScene later counts in, so a level has to be launched before its
// objects can count.
void PlayerData::AddClampedAtZero(int& field, int inreaseBy) {
    field = SaturatingAdd(field, inreaseBy, 0);
    SaveRequest();
}

void PlayerData::LifeAmountChanged(int inreaseBy, bool /*updateTimer*/) {
    _playerLifes = SaturatingAdd(_playerLifes, inreaseBy, 0);
    EventsHolderPlayerData::UpdatedLifesAmount();
    SaveRequest();
}

void PlayerData::CoinAmountChanged(int inreaseBy) {
    AddClampedAtZero(_coins, inreaseBy);
}

// Replaces the stored value, unlike the infinity timer below, which is extended.
void PlayerData::ChangeLifeTimer(std::int64_t seconds) {
    Store(_lifeTimer, seconds);
}

void PlayerData::ChangeInfinityLifeTimer(std::int64_t seconds) {
    // The field holds an end time on the DeviceTimer clock. A period still running is extended
    // from its end, an expired one starts from now: at time 1000, adding 600 turns an end of 1300
    // into 1900, but an end of 400 into 1600.
    const std::int64_t from = std::max(_infinityLifeTimer, DeviceTimer::CpuSeconds());
    // The room left is compared before adding, because a signed sum past the largest value would
    // be undefined.
    _infinityLifeTimer = seconds > INT64_MAX - from ? INT64_MAX : from + seconds;
    EventsHolderPlayerData::UpdatedInfinityLifeTimer();
    SaveRequest();
}

void PlayerData::ScoreAmountChanged(int inreaseBy) {
    AddClampedAtZero(_score, inreaseBy);
}
void PlayerData::MovesAmountChanged(int inreaseBy) {
    AddClampedAtZero(_movesRemain, inreaseBy);
}
void PlayerData::ChangeBooster1Amount(int inreaseBy) {
    AddClampedAtZero(_boosterRow, inreaseBy);
}
void PlayerData::ChangeBooster2Amount(int inreaseBy) {
    AddClampedAtZero(_boosterCross, inreaseBy);
}
void PlayerData::ChangeBooster3Amount(int inreaseBy) {
    AddClampedAtZero(_boosterMine, inreaseBy);
}

void PlayerData::ChangePowerUpsPistolAmount(int inreaseBy) {
    _pistol = SaturatingAdd(_pistol, inreaseBy, 0);
    EventsHolderPlayerData::UpdatedPowerUpsPistolAmount();
    SaveRequest();
}

void PlayerData::ChangePowerUpsRocketsAmount(int inreaseBy) {
    _rocket = SaturatingAdd(_rocket, inreaseBy, 0);
    EventsHolderPlayerData::UpdatedPowerUpsRocketsAmount();
    SaveRequest();
}

void PlayerData::ChangePowerUpsFanAmount(int inreaseBy) {
    _fan = SaturatingAdd(_fan, inreaseBy, 0);
    EventsHolderPlayerData::UpdatedPowerUpsFanAmount();
    SaveRequest();
}

// Takes the new level as it comes, even a lower one; the progress record raises values below 1 to
// 1 when it is saved.
void PlayerData::MaxAvailableLevelChanged(int newMaxAvailableLevel) {
    Store(_maxAvailableLevel, newMaxAvailableLevel);
}

void PlayerData::ChangeMusicVolume(bool state) {
    _music = state;
    EventsHolderPlayerData::ChangedMusicVolume();
    SaveRequest();
}

void PlayerData::ChangeSoundsVolume(bool state) {
    _sounds = state;
    EventsHolderPlayerData::ChangedSoundsVolume();
    SaveRequest();
}

void PlayerData::TermsChanged(bool termsFlag) {
    Store(_terms, termsFlag);
}

void PlayerData::ChangeWinStreakCount(int inreaseBy) {
    const int most = AccessorGameSessionSettings::WinStreakMaxCount();
    // With a limit of 3, a streak of 3 raised by 1 stays 3, and a streak of 2 changed by -5
    // becomes 0. The floor is applied last, so a negative limit also gives 0.
    _winStreakCount = std::max(0, std::min(SaturatingAdd(_winStreakCount, inreaseBy), most));
    SaveRequest();
}

void PlayerData::OnPlixPlixPassed(bool state) {
    Store(_onPlixPlixLevelsPassed, state);
}

void PlayerData::OnPlixPlixQuestionnaire(bool state) {
    Store(_onPlixKelvoQuestionnaire, state);
}

// Choosing boosters for the next level is not saved.
void PlayerData::SetStateBoosterLine(bool state) {
    _selectBoosterRow = state;
}
void PlayerData::SetStateBoosterCross(bool state) {
    _selectBoosterCross = state;
}
void PlayerData::SetStateBoosterMine(bool state) {
    _selectBoosterMine = state;
}

void PlayerData::ResetStateBoosters() {
    _selectBoosterRow = false;
    _selectBoosterCross = false;
    _selectBoosterMine = false;
}

// Resets the running level from the current-level record, which must have been set before; without
// it the handler throws and changes nothing.
void PlayerData::LevelLaunched() {
    if (_currentLevelScripObj == nullptr) {
        throw std::logic_error("PlayerData: no current-level record to reset the level from");
    }
    const ICurrentLevelRecord& level = *_currentLevelScripObj;
    const std::vector<std::string> ids = level.GoalObjectId();
    const std::vector<int> amounts = level.GoalObjectAmount();
    const int movesToComplete = level.MovesToComplete();
    const int firstStage = level.GetFirstStage();
    const int bufferScore = AccessorPlayerDataBuffer::Score();
    const int bufferMoves = AccessorPlayerDataBuffer::MovesRemain();

    // Everything is read before anything changes, so a fault in the record leaves no half-done reset.
    std::map<std::string, int> toCollect;
    std::map<std::string, int> collected;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        int amount = 0;
        if (i < amounts.size()) {
            // Ids and amounts are matched by position. With three ids and two amounts, the third
            // goal gets 0.
            amount = amounts[i];
        } else {
            engine::Debug::LogError("\t Level " + std::to_string(level.LevelNum()) + ": goal \"" + ids[i] +
                                    "\" has no amount; it counts as collected");
        }
        // A repeated id must not replace the amount already entered, and emplace leaves an
        // existing entry alone.
        if (!toCollect.emplace(ids[i], amount).second) {
            engine::Debug::LogError("\t Level " + std::to_string(level.LevelNum()) + ": goal \"" + ids[i] +
                                    "\" is listed twice; its first amount is kept");
            continue;
        }
        collected.emplace(ids[i], 0);
    }
    // The id list keeps the record's order and its repeats; the two tables hold one entry for each
    // id.
    _goalObjectsId = ids;
    _goalToCollectDictionary = std::move(toCollect);
    _goalCollectedDictionary = std::move(collected);

    _score = 0;
    SaveRequest();
    // The buffer accepts only differences, so it is brought to 0 by raising the negative of what
    // it shows: a shown 250 gets -250.
    QelInvokerMethods::Invoke(PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnChangeScoreAmount),
                              -bufferScore);
    _movesRemain = std::max(0, movesToComplete);
    SaveRequest();
    // Again a difference: with 25 moves to complete and 4 shown, 21 is raised and the buffer
    // reaches 25. The 64-bit operand keeps the subtraction from overflowing.
    QelInvokerMethods::Invoke(PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnMovesAmountChanged),
                              SaturatingAdd(movesToComplete, -static_cast<std::int64_t>(bufferMoves)));
    SaveRequest();
    // The record's first stage is stored one lower, so 1 becomes 0, whereas ChangeStage stores its
    // id unchanged.
    _stage = SaturatingAdd(firstStage, -1);
    SaveRequest();
}

void PlayerData::LevelFinished(bool userWon) {
    Store(_lastPlayedLevelWinStatus, userWon);
}

void PlayerData::GiftTimerTaken(bool state) {
    Store(_giftTimerClaimStatus, state);
}

void PlayerData::ChangeLevelOfGiftReceived(int value) {
    Store(_levelOfGiftReceived, value);
}

// Counts one removed object towards at most one goal: the first of its kind's ids that the level
// asks for. An object that matches no goal changes nothing and requests no save.
void PlayerData::ObjectRemovedFromScene(engine::GameObject* /*playableObject*/, PrefabName objectId) {
    if (_goalCatalogue == nullptr)
        throw std::logic_error("PlayerData: no object catalogue to count goals with");
    for (const std::string& id : _goalCatalogue->GetStringGoalIdArray(objectId)) {
        const auto goal = _goalToCollectDictionary.find(id);
        if (goal == _goalToCollectDictionary.end()) continue;
        _goalCollectedDictionary[id] = SaturatingAdd(_goalCollectedDictionary[id], 1);
        // No floor of 0 is given here, so objects beyond the goal take the remaining amount from 0
        // to -1 and on.
        goal->second = SaturatingAdd(goal->second, -1);
        SaveRequest();
        return;
    }
}

void PlayerData::ChangeStage(int stageId) {
    Store(_stage, stageId);
}

void PlayerData::ApplicationPauseStateChanged(bool pauseState) {
    Store(_applicationPaused, pauseState);
}

void PlayerData::AdsRemovedChanged(bool newValue) {
    Store(_adsRemoved, newValue);
}

void PlayerData::ChangeDailyAdsChestRewardClaim(bool newValue) {
    Store(_dailyAdsChestRewardClaim, newValue);
}

void PlayerData::ChangeShownFirstTime(bool state) {
    Store(_shownFirstTime, state);
}

void PlayerData::ChangeAmountBallsCollected(int value) {
    Store(_amountBallsCollected, value);
}
