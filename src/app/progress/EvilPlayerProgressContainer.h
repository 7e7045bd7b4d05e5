#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/clock/DateTime.h"

// The record of the progress file: the player's saved state, member for member as the file names and orders
// it. Every member starts at its zero value (0, false, the zero date-time, no list).
struct EvilPlayerProgressContainer {
    std::int32_t Coins = 0;
    std::int32_t playerCurrentLevel = 0;

    // Member 3, the highest available level, is reached through the property: writing stores the value when
    // it is 2 or more and 1 otherwise, so it never falls below 1 that way. The raw read is the member as the
    // file holds it.
    std::int32_t playerMaxAvailableLevel() const { return playerMaxAvailableLevelPrivate; }
    void SetPlayerMaxAvailableLevel(std::int32_t value) {
        playerMaxAvailableLevelPrivate = value >= 2 ? value : 1;
    }
    std::int32_t PlayerMaxAvailableLevelPrivate() const { return playerMaxAvailableLevelPrivate; }

    std::int64_t scoreTotal = 0;
    std::int32_t keysAmount = 0;
    std::int32_t Booster1 = 0;
    std::int32_t Booster2 = 0;
    std::int32_t Booster3 = 0;
    std::int32_t Pistol = 0;
    std::int32_t Fan = 0;
    std::int32_t Rocket = 0;
    std::int32_t winStreakCount = 0;
    std::int32_t lifeAmount = 0;
    std::int64_t lifeTimer = 0;
    std::int64_t infinityLifeTimerTotalSec = 0;
    bool music = false;
    bool sounds = false;
    bool terms = false;
    bool _adsIsRemoved = false;
    bool infinityLives = false;
    bool dailyAdsChestRewardClaim = false;
    DateTime dailyAdsChestRewardClaimTime;
    bool activatedInfinityLives = false;
    bool winStreak = false;
    std::optional<std::vector<std::int32_t>> keyProgress;
    bool applicationPaused = false;
    bool lastPlayedLevelWinStatus = false;
    bool giftTimerClaimStatus = false;
    std::optional<std::vector<std::int32_t>> unlockGiftLevels;
    bool onPlixPlixLevelsPassed = false;
    bool onPlixKelvoQuestionnaire = false;
    bool shownFirstTime = false;
    std::int32_t amountBallsCollected = 0;
    std::int32_t levelOfGiftReceived = 0;

    bool operator==(const EvilPlayerProgressContainer&) const = default;

private:
    std::int32_t playerMaxAvailableLevelPrivate = 0;

    friend class PlayerProgressBinaryFormat;
};
