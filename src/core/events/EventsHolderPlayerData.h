/*
 * Carries changes to the player's progress, wallet and settings as events; no value is stored
 * here, so a raise has an effect only through its subscribed handlers. The payload-free Updated
 * and Changed signals near the end leave their handlers to read the new value from wherever it is
 * kept. Events do not remember their last raise, so a late subscriber hears nothing until the next
 * one.
 */
#pragma once

#include <cstdint>

#include "core/events/RaiseOperation.h"

// The player's progress, wallet and settings switches.
struct EventsHolderPlayerData {
    REEFPOP_BUS_EVENT(OnPlayerProgressSaveRequest, SaveRequest);
    REEFPOP_BUS_EVENT(OnPlayerFinishedLevel, ChangePlayerFinishedLevel, int /*levelNum*/, bool /*win*/);
    // The number is labelled as an increase, as in the other amount events, so raisers pass the
    // difference and not the new total; OnMaxAvailableLevelChanged, by its label, takes the new
    // value itself.
    REEFPOP_BUS_EVENT(OnLifeAmountChanged, ChangeLifeAmount, int /*inreaseBy*/, bool /*updateTimer*/);
    REEFPOP_BUS_EVENT(OnCoinAmountChanged, ChangeCoinAmount, int /*inreaseBy*/);
    // A 64-bit count of seconds has room for a Unix time past January 2038, where a signed 32-bit
    // one overflows.
    REEFPOP_BUS_EVENT(OnChangeLifeTimer, ChangeLifeTimer, std::int64_t /*seconds*/);
    REEFPOP_BUS_EVENT(OnChangeInfinityLifeTimer, ChangeInfinityLifeTimer, std::int64_t /*seconds*/);
    // Both arguments are plain ints, so swapping them still compiles: the level number comes
    // first, the stars second.
    REEFPOP_BUS_EVENT(OnStarListChanged, ChangeStarList, int /*levelNum*/, int /*starsAmount*/);
    REEFPOP_BUS_EVENT(OnStarsAmountChanged, ChangeStarsAmount, int /*inreaseBy*/);
    REEFPOP_BUS_EVENT(OnScoreAmountChanged, ChangeScoreAmount, int /*inreaseBy*/);
    REEFPOP_BUS_EVENT(OnMovesAmountChanged, ChangeMovesAmount, int /*inreaseBy*/);
    // The event names number the boosters while the raise operations name them: 1 is row, 2 is
    // cross and 3 is mine.
    REEFPOP_BUS_EVENT(OnBooster1AmountChanged, ChangeBoosterRowAmount, int /*inreaseBy*/);
    REEFPOP_BUS_EVENT(OnBooster2AmountChanged, ChangeBoosterCrossAmount, int /*inreaseBy*/);
    REEFPOP_BUS_EVENT(OnBooster3AmountChanged, ChangeBoosterMineAmount, int /*inreaseBy*/);
    REEFPOP_BUS_EVENT(OnChangePowerUpsPistolAmount, ChangePowerUpsPistolAmount, int /*inreaseBy*/);
    REEFPOP_BUS_EVENT(OnChangePowerUpsRocketsAmount, ChangePowerUpsRocketsAmount, int /*inreaseBy*/);
    REEFPOP_BUS_EVENT(OnChangePowerUpsFanAmount, ChangePowerUpsFanAmount, int /*inreaseBy*/);
    REEFPOP_BUS_EVENT(OnMaxAvailableLevelChanged, ChangeMaxAvailableLevel, int /*newMaxAvailableLevel*/);
    REEFPOP_BUS_EVENT(OnApplicationPauseStateChanged, ChangeApplicationPauseState, bool /*pauseState*/);
    // Takes a bool, so it passes an on or off state and not a loudness. It is easily confused with
    // OnChangedMusicVolume below, a separate event without a payload.
    REEFPOP_BUS_EVENT(OnChangeMusicVolume, ChangeMusicVolume, bool /*state*/);
    REEFPOP_BUS_EVENT(OnChangeSoundsVolume, ChangeSoundsVolume, bool /*state*/);
    REEFPOP_BUS_EVENT(OnTermsChanged, ChangeTermsValue, bool /*termsFlag*/);
    REEFPOP_BUS_EVENT(OnAdsRemovedChanged, ChangeAdsRemovedValue, bool /*newValue*/);
    REEFPOP_BUS_EVENT(OnWinStreakCountChanged, ChangeWinStreakCount, int /*inreaseBy*/);
    REEFPOP_BUS_EVENT(OnDailyAdsChestRewardClaim, ChangeDailyAdsChestRewardClaim, bool /*newValue*/);
    REEFPOP_BUS_EVENT(OnRessetSessionProgress, RessetSessionProgress);
    REEFPOP_BUS_EVENT(OnIsInGameChanged, ChangeIsInGame, bool /*isInGame*/);
    // The raise operation's own name already starts with On, so the event has it twice: subscribe
    // to the OnOn name, raise through the other.
    REEFPOP_BUS_EVENT(OnOnPlixPlixPassedLevel, OnPlixPlixPassedLevel, bool /*state*/);
    REEFPOP_BUS_EVENT(OnOnPlixPlixLevelsQuestionnaire, OnPlixPlixLevelsQuestionnaire, bool /*state*/);
    REEFPOP_BUS_EVENT(OnPlayerDataUpdated, PlayerDataUpdate);
    REEFPOP_BUS_EVENT(OnSetStateBoosterLine, SetStateBoosterLine, bool /*state*/);
    REEFPOP_BUS_EVENT(OnSetStateBoosterCross, SetStateBoosterCross, bool /*state*/);
    REEFPOP_BUS_EVENT(OnSetStateBoosterMine, SetStateBoosterMine, bool /*state*/);
    REEFPOP_BUS_EVENT(OnResetStateBoosters, ResetStateBoosters);
    REEFPOP_BUS_EVENT(OnChangedMusicVolume, ChangedMusicVolume);
    REEFPOP_BUS_EVENT(OnChangedSoundsVolume, ChangedSoundsVolume);
    REEFPOP_BUS_EVENT(OnUpdatedLifesAmount, UpdatedLifesAmount);
    REEFPOP_BUS_EVENT(OnUpdatedInfinityLifeTimer, UpdatedInfinityLifeTimer);
    REEFPOP_BUS_EVENT(OnUpdatedPowerUpsPistolAmount, UpdatedPowerUpsPistolAmount);
    REEFPOP_BUS_EVENT(OnUpdatedPowerUpsRocketsAmount, UpdatedPowerUpsRocketsAmount);
    REEFPOP_BUS_EVENT(OnUpdatedPowerUpsFanAmount, UpdatedPowerUpsFanAmount);
};
