/*
 * Gives the rest of the game one static entry point to the settings asset, so callers need neither
 * the asset nor the singleton that holds it. Values reach a getter by one of two paths: those the
 * asset owns, which the settings text leaves alone, and those the text supplies over the record's
 * defaults when the asset is enabled. A few further pairs of getter and setter carry state of the
 * current run, which is not part of the settings record. The asset has to be in place before the
 * first settings getter is called.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "app/clock/DateTime.h"
#include "app/settings/GameProcessState.h"

// A forward declaration is enough because the class is named here only as the reference type of
// Asset(); includers of this header do not pull in the asset's own header.
class GameSessionSettingsContainerScriptObj;

// The read facade of the game settings: one getter per setting, each reading the settings asset anew through
// GameSessionSettingsSingleton (no value is cached). Arrays and lists are the asset's own, handed out
// read-only. A getter called while the holder has no asset throws (a wiring fault that ends the caller's
// callback).
class AccessorGameSessionSettings {
public:
    // Owned by the settings asset.
    static bool DebugMode();
    static bool LogOutput();
    // Served from a plain public member of the asset, 551 unless the asset is given another value.
    // No key in the settings record corresponds to it.
    static int MaxPossibleToPlayLevel();
    static int GiftTimerLevel();
    // The five explosion size arrays come from copies the asset takes at construction, so the keys
    // of the same meaning in the settings text have no effect on what is returned here.
    static const std::vector<float>& BoosterRowExplosionW();
    static const std::vector<float>& BoosterRowExplosionH();
    static const std::vector<float>& BoosterCrossExplosionW();
    static const std::vector<float>& BoosterCrossExplosionH();
    static const std::vector<float>& BoosterMineExplosionRadius();
    static bool onPlixKelvoQuestionnaire();

    // Taken from the settings text.
    static int ScreenDefaultWidth();
    static int ScreenDefaultHeight();
    static int MaxLifeAmount();
    // At least 1 once the asset has loaded: a smaller value in the text is replaced by the default
    // of 1200.
    static int SecondsToRecieveLife();
    static int WinStreakMaxCount();
    static int WinStreakLevelPermission();
    static float SaveDelay();
    // Holds one to three thresholds after loading, which bounds GetBoosterSize to 0 through 3.
    // With the default {4, 7, 12}, 3 balls give 0, 4 give 1, 11 give 2 and 12 give 3.
    static const std::vector<int>& BallAmountToSpawnBooster();
    static int MinBallAmountForAction();
    static float BoosterExplosionDuration();
    static float BoosterSelfDestroyTime();
    // At least three values after loading, so the booster sizes 0, 1 and 2 are valid indices. The
    // same holds for the other force arrays, the row and cross ray numbers,
    // BoosterCrossExplosionWhide and the two combine distances.
    static const std::vector<float>& BoosterRowExplosionForce();
    static const std::vector<float>& BoosterCrossExplosionForce();
    static const std::vector<float>& BoosterMineExplosionForce();
    static const std::vector<int>& BoosterRowRayNum();
    static const std::vector<float>& BoosterCrossExplosionWhide();
    static const std::vector<int>& BoosterCrossRayNum();
    static int BoosterMineRayNum();
    static float BoosterForceMultiplier();
    static float BoosterCombineTime();
    static const std::vector<float>& BoosterRowCombineDistance();
    static const std::vector<float>& BoosterCrossCombineDistance();
    static float BoosterSpawnDelay();
    static float DelayBetweenBoosterSpawn();
    static float TimeUntillEndGameSceneCleare();
    static float InteractionDistanceOffset();
    static float ExplodeDelayBall();
    static float ExplodeDelayBooster();
    static float TimeUntilGameEndInitValue();
    static float ClearePassedStageFromPlayableObjectsDelay();
    static float FuguInteractionDistanceOffset();
    // No length rule is applied to the two tutorial lists on loading, so a caller must not count
    // on a fixed number of entries.
    static const std::vector<int>& LevelBeginTutorial();
    static const std::vector<int>& LevelTutorialWithIcons();
    static float CameraDelayOnLevelStart();
    static float CameraDefaultStartMoveDuration();
    static float CameraDefaultInterstageAnimDuration();
    static float CameraDelayInterstageMove();
    static float IFieldObjectUpdateFrequency();
    static float FirstSpawnDelay();
    static float FirstSpawnBallDelay();
    static float FirstSpawnObjectsDelay();
    static float DelayBetweenSpawn();
    static float GoalIconFlyTime();
    static float AnchorRopeCutDelay();
    static float TextUpdateDelayBetweenUpdateRequest();
    static float AnchorHawserFrequencyPerDistance();
    static float AnchorHawserDisappearingTime();
    static float DropDownSpringFrequencyPerDistance();
    static float DropDownSecondBuoySpringFrequencyMultiplier();
    static int DropDownCheckerBackSideRedrawFrequency();
    static float DropDownCheckRopeTimeConnect();
    static float RopeLimitMin();
    static float RopeLimitMax();
    static float RopeHawserLinearDrag();
    static int UpdateAmountDrawPerSecondRope();
    static float ThicknesHawser();
    static float EdgeColliderRadiusHawser();
    static float SegmentLengthHawser();
    static int DropDownUpdateAmountDrawPerSecondRope();
    static float DropDownThicknesHawser();
    static float DropDownEdgeColliderRadiusHawser();
    static float DropDownSegmentLengthHawser();
    static float RopeSegmentAmountMultiplier();
    static float DotProgressionUpdaterAfterWin();
    static int PlayerDataInitLifes();
    static int PlayerDataInitCoins();
    static int PlayerDataInitCurrentLevel();
    static int PlayerDataInitMaxAvailableLevel();
    static int PlayerDataInitBoosterRow();
    static int PlayerDataInitBoosterCross();
    static int PlayerDataInitBoosterMine();
    static int PlayerDataInitPistol();
    static int PlayerDataInitFan();
    static int PlayerDataInitRockets();
    static int PlayerDataInitWinStreakCount();
    // The two 64-bit timers match std::int64_t fields in the record; keeping the result in an int
    // could cut off a large value.
    static std::int64_t PlayerDataInitLifeTimer();
    static std::int64_t PlayerDataInitInfinityLifeTimerTotalSec();
    static int PlayerDataInitInfinityLifeTimeRemain();
    static bool PlayerDataInitMusic();
    static bool PlayerDataInitSounds();
    static bool PlayerDataInitTerms();
    static bool PlayerDataInitAdsIsRemoved();
    static bool PlayerDataInitDailyAdsChestRewardClaim();
    static DateTime PlayerDataInitDailyAdsChestRewardClaimTime();
    static const std::vector<int>& PlayerDataInitKeyProgress();
    static bool PlayerDataInitApplicationPaused();
    static const std::vector<int>& PlayerDataInitlevelsTryAmount();
    static bool LastPlayedLevelWinStatus();
    static bool GiftTimerClaimStatus();
    // Reads the record field whose key is "_unlockGiftLevels"; the key has no "Init" in it.
    static const std::vector<int>& UnlockGiftInitLevels();
    // A different flag from onPlixKelvoQuestionnaire: this one can be set by the settings text,
    // under a key that ends in "LevelPassed", while the other belongs to the asset.
    static bool onPlixPlixLevelsPassed();
    static bool ShownFirstTime();
    static int AmountBallsCollected();
    static int LevelOfGiftReceived();

    // Values of the run that are no settings.
    static ::GameProcessState GameProcessState();
    // The leading :: is required. Inside this class the plain name GameProcessState means the
    // getter above, which hides the enum.
    static void SetGameProcessState(::GameProcessState state);
    static bool DataLoaded();
    static void SetDataLoaded(bool loaded);
    static float BallRadius();
    static void SetBallRadius(float radius);
    static bool SplashScreenActive();
    static void SetSplashScreenActive(bool active);

    // Compile-time constants, so the settings text cannot change them and they can be read before
    // an asset exists.
    static constexpr float WinEventDuration = 1.0f;
    static constexpr float LoseEventDuration = 1.0f;

    // The size class of a group of `ballAmount` balls by the thresholds BallAmountToSpawnBooster: 0 below the
    // first threshold, otherwise 1 + the highest index whose threshold is at most the amount.
    static int GetBoosterSize(int ballAmount);

private:
    // Returns a reference, so the getters have no null to test; a missing asset has to be dealt
    // with before this returns.
    static const GameSessionSettingsContainerScriptObj& Asset();
};
