/*
 * Gives the game one static entry point to two kinds of values. Settings are read through Asset(),
 * which fetches the container from GameSessionSettingsSingleton on each call, so nothing is cached
 * here and the singleton must be in place before the first read. Values that change during a run
 * live in RunValues, a runtime system reached through Values() and created on first use.
 * GetBoosterSize is the one method that computes something, from a threshold list among the
 * settings.
 */
#include "app/settings/AccessorGameSessionSettings.h"

#include "app/assets/DataAsset.h"
#include "app/settings/GameSessionSettingsSingleton.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"

namespace {

// The run's values that are no settings; a new run starts with the defaults.
struct RunValues : engine::RuntimeSystem {
    // The defaults below are what the getters return until a setter has been called in this run.
    GameProcessState gameProcessState = GameProcessState::Game;
    bool dataLoaded = false;
    // Zero until SetBallRadius is called, so code that divides by the radius or sizes something
    // with it has to run after that.
    float ballRadius = 0.0f;
    bool splashScreenActive = false;
};

// The system belongs to the runtime, not to a static variable, which is why the values don't carry
// over into a new run. RunValues sits in the unnamed namespace, so other source files can reach it
// only through the accessors below. A runtime must exist before any of them is called.
RunValues& Values() {
    return engine::Runtime::Require().GetOrAddSystem<RunValues>();
}

}  // namespace

// The common path of all the setting getters. RequireAsset receives the singleton's reference
// together with the holder's name. Callers get a reference to the container, not a copy, so it
// must not be kept beyond the container's life.
const GameSessionSettingsContainerScriptObj& AccessorGameSessionSettings::Asset() {
    return RequireAsset(GameSessionSettingsSingleton::Require().GameSessionSettingsContainerScriptObj(),
                        "GameSessionSettingsSingleton");
}

bool AccessorGameSessionSettings::DebugMode() {
    // A field of the container itself. This getter and the next three don't go through Settings(),
    // unlike the generated ones further down.
    return Asset().DebugMode;
}
bool AccessorGameSessionSettings::LogOutput() {
    return Asset().LogOutput;
}
int AccessorGameSessionSettings::MaxPossibleToPlayLevel() {
    return Asset().MaxPossibleToPlayLevel;
}
int AccessorGameSessionSettings::GiftTimerLevel() {
    return Asset().GiftTimerLevel;
}
// This and the following explosion getters call a method of the container in place of reading a
// field. The result is passed on by reference with no copy made at this step, so a caller that
// needs the list for longer should take its own copy.
const std::vector<float>& AccessorGameSessionSettings::BoosterRowExplosionW() {
    return Asset().BoosterRowExplosionW();
}
const std::vector<float>& AccessorGameSessionSettings::BoosterRowExplosionH() {
    return Asset().BoosterRowExplosionH();
}
const std::vector<float>& AccessorGameSessionSettings::BoosterCrossExplosionW() {
    return Asset().BoosterCrossExplosionW();
}
const std::vector<float>& AccessorGameSessionSettings::BoosterCrossExplosionH() {
    return Asset().BoosterCrossExplosionH();
}
const std::vector<float>& AccessorGameSessionSettings::BoosterMineExplosionRadius() {
    return Asset().BoosterMineExplosionRadius();
}
bool AccessorGameSessionSettings::onPlixKelvoQuestionnaire() {
    return Asset().onPlixKelvoQuestionnaire();
}

// A setting taken from the settings text: the field of the same role in the asset's settings.
#define REEFPOP_SETTING(Type, Getter, field)     \
    Type AccessorGameSessionSettings::Getter() { \
        return Asset().Settings().field;         \
    }

// Each line below defines one getter. This one expands to a method ScreenDefaultWidth that returns
// Asset().Settings()._screenDefaultWidth as an int. A new setting needs the matching declaration
// in the class as well, because a member can't be defined without one. The getter and field names
// are given separately since they may differ: UnlockGiftInitLevels reads _unlockGiftLevels. Lists
// use a const reference type to avoid a copy per call. A type with a comma in its template
// arguments would be split into two macro arguments, so it would need an alias first.
REEFPOP_SETTING(int, ScreenDefaultWidth, _screenDefaultWidth)
REEFPOP_SETTING(int, ScreenDefaultHeight, _screenDefaultHeight)
REEFPOP_SETTING(int, MaxLifeAmount, _maxLifeAmount)
REEFPOP_SETTING(int, SecondsToRecieveLife, _secondsToRecieveLife)
REEFPOP_SETTING(int, WinStreakMaxCount, _winStreakMaxCount)
REEFPOP_SETTING(int, WinStreakLevelPermission, _winStreakLevelPermission)
REEFPOP_SETTING(float, SaveDelay, _saveDelay)
REEFPOP_SETTING(const std::vector<int>&, BallAmountToSpawnBooster, _ballAmountToSpawnBooster)
REEFPOP_SETTING(int, MinBallAmountForAction, _minBallAmountForAction)
REEFPOP_SETTING(float, BoosterExplosionDuration, _boosterExplosionDuration)
REEFPOP_SETTING(float, BoosterSelfDestroyTime, _boosterSelfDestroyTime)
REEFPOP_SETTING(const std::vector<float>&, BoosterRowExplosionForce, _boosterRowExplosionForce)
REEFPOP_SETTING(const std::vector<float>&, BoosterCrossExplosionForce, _boosterCrossExplosionForce)
REEFPOP_SETTING(const std::vector<float>&, BoosterMineExplosionForce, _boosterMineExplosionForce)
REEFPOP_SETTING(const std::vector<int>&, BoosterRowRayNum, _boosterRowRayNum)
REEFPOP_SETTING(const std::vector<float>&, BoosterCrossExplosionWhide, _boosterCrossExplosionWhide)
REEFPOP_SETTING(const std::vector<int>&, BoosterCrossRayNum, _boosterCrossRayNum)
REEFPOP_SETTING(int, BoosterMineRayNum, _boosterMineRayNum)
REEFPOP_SETTING(float, BoosterForceMultiplier, _boosterForceMultiplier)
REEFPOP_SETTING(float, BoosterCombineTime, _boosterCombineTime)
REEFPOP_SETTING(const std::vector<float>&, BoosterRowCombineDistance, _boosterRowCombineDistance)
REEFPOP_SETTING(const std::vector<float>&, BoosterCrossCombineDistance, _boosterCrossCombineDistance)
REEFPOP_SETTING(float, BoosterSpawnDelay, _boosterSpawnDelay)
REEFPOP_SETTING(float, DelayBetweenBoosterSpawn, _delayBetweenBoosterSpawn)
REEFPOP_SETTING(float, TimeUntillEndGameSceneCleare, _timeUntillEndGameSceneCleare)
REEFPOP_SETTING(float, InteractionDistanceOffset, _interactionDistanceOffset)
REEFPOP_SETTING(float, ExplodeDelayBall, _explodeDelayBall)
REEFPOP_SETTING(float, ExplodeDelayBooster, _explodeDelayBooster)
REEFPOP_SETTING(float, TimeUntilGameEndInitValue, _timeUntilGameEndInitValue)
REEFPOP_SETTING(float, ClearePassedStageFromPlayableObjectsDelay, _clearePassedStageFromPlayableObjectsDelay)
REEFPOP_SETTING(float, FuguInteractionDistanceOffset, _fuguInteractionDistanceOffset)
REEFPOP_SETTING(const std::vector<int>&, LevelBeginTutorial, _levelBeginTutorial)
REEFPOP_SETTING(const std::vector<int>&, LevelTutorialWithIcons, _levelTutorialWithIcons)
REEFPOP_SETTING(float, CameraDelayOnLevelStart, _cameraDelayOnLevelStart)
REEFPOP_SETTING(float, CameraDefaultStartMoveDuration, _cameraDefaultStartMoveDuration)
REEFPOP_SETTING(float, CameraDefaultInterstageAnimDuration, _cameraDefaultInterstageAnimDuration)
REEFPOP_SETTING(float, CameraDelayInterstageMove, _cameraDelayInterstageMove)
REEFPOP_SETTING(float, IFieldObjectUpdateFrequency, _iFieldObjectUpdateFrequency)
REEFPOP_SETTING(float, FirstSpawnDelay, _firstSpawnDelay)
REEFPOP_SETTING(float, FirstSpawnBallDelay, _firstSpawnBallDelay)
REEFPOP_SETTING(float, FirstSpawnObjectsDelay, _firstSpawnObjectsDelay)
REEFPOP_SETTING(float, DelayBetweenSpawn, _delayBetweenSpawn)
REEFPOP_SETTING(float, GoalIconFlyTime, _goalIconFlyTime)
REEFPOP_SETTING(float, AnchorRopeCutDelay, _anchorRopeCutDelay)
REEFPOP_SETTING(float, TextUpdateDelayBetweenUpdateRequest, _textUpdateDelayBetweenUpdateRequest)
REEFPOP_SETTING(float, AnchorHawserFrequencyPerDistance, _anchorHawserFrequencyPerDistance)
REEFPOP_SETTING(float, AnchorHawserDisappearingTime, _anchorHawserDisappearingTime)
REEFPOP_SETTING(float, DropDownSpringFrequencyPerDistance, _dropDownSpringFrequencyPerDistance)
REEFPOP_SETTING(float, DropDownSecondBuoySpringFrequencyMultiplier,
                _dropDownSecondBuoySpringFrequencyMultiplier)
REEFPOP_SETTING(int, DropDownCheckerBackSideRedrawFrequency, _dropDownCheckerBackSideRedrawFrequency)
REEFPOP_SETTING(float, DropDownCheckRopeTimeConnect, _dropDownCheckRopeTimeConnect)
REEFPOP_SETTING(float, RopeLimitMin, _ropeLimitMin)
REEFPOP_SETTING(float, RopeLimitMax, _ropeLimitMax)
REEFPOP_SETTING(float, RopeHawserLinearDrag, _ropeHawserLinearDrag)
REEFPOP_SETTING(int, UpdateAmountDrawPerSecondRope, _updateAmountDrawPerSecondRope)
REEFPOP_SETTING(float, ThicknesHawser, _thicknesHawser)
REEFPOP_SETTING(float, EdgeColliderRadiusHawser, _edgeColliderRadiusHawser)
REEFPOP_SETTING(float, SegmentLengthHawser, _segmentLengthHawser)
REEFPOP_SETTING(int, DropDownUpdateAmountDrawPerSecondRope, _dropDownUpdateAmountDrawPerSecondRope)
REEFPOP_SETTING(float, DropDownThicknesHawser, _dropDownThicknesHawser)
REEFPOP_SETTING(float, DropDownEdgeColliderRadiusHawser, _dropDownEdgeColliderRadiusHawser)
REEFPOP_SETTING(float, DropDownSegmentLengthHawser, _dropDownSegmentLengthHawser)
REEFPOP_SETTING(float, RopeSegmentAmountMultiplier, _ropeSegmentAmountMultiplier)
REEFPOP_SETTING(float, DotProgressionUpdaterAfterWin, _dotProgressionUpdaterAfterWin)
REEFPOP_SETTING(int, PlayerDataInitLifes, _playerDataInitLifes)
REEFPOP_SETTING(int, PlayerDataInitCoins, _playerDataInitCoins)
REEFPOP_SETTING(int, PlayerDataInitCurrentLevel, _playerDataInitCurrentLevel)
REEFPOP_SETTING(int, PlayerDataInitMaxAvailableLevel, _playerDataInitMaxAvailableLevel)
REEFPOP_SETTING(int, PlayerDataInitBoosterRow, _playerDataInitBoosterRow)
REEFPOP_SETTING(int, PlayerDataInitBoosterCross, _playerDataInitBoosterCross)
REEFPOP_SETTING(int, PlayerDataInitBoosterMine, _playerDataInitBoosterMine)
REEFPOP_SETTING(int, PlayerDataInitPistol, _playerDataInitPistol)
REEFPOP_SETTING(int, PlayerDataInitFan, _playerDataInitFan)
REEFPOP_SETTING(int, PlayerDataInitRockets, _playerDataInitRockets)
REEFPOP_SETTING(int, PlayerDataInitWinStreakCount, _playerDataInitWinStreakCount)
REEFPOP_SETTING(std::int64_t, PlayerDataInitLifeTimer, _playerDataInitLifeTimer)
REEFPOP_SETTING(std::int64_t, PlayerDataInitInfinityLifeTimerTotalSec,
                _playerDataInitInfinityLifeTimerTotalSec)
REEFPOP_SETTING(int, PlayerDataInitInfinityLifeTimeRemain, _playerDataInitInfinityLifeTimeRemain)
REEFPOP_SETTING(bool, PlayerDataInitMusic, _playerDataInitMusic)
REEFPOP_SETTING(bool, PlayerDataInitSounds, _playerDataInitSounds)
REEFPOP_SETTING(bool, PlayerDataInitTerms, _playerDataInitTerms)
REEFPOP_SETTING(bool, PlayerDataInitAdsIsRemoved, _playerDataInitAdsIsRemoved)
REEFPOP_SETTING(bool, PlayerDataInitDailyAdsChestRewardClaim, _playerDataInitDailyAdsChestRewardClaim)
REEFPOP_SETTING(DateTime, PlayerDataInitDailyAdsChestRewardClaimTime,
                _playerDataInitDailyAdsChestRewardClaimTime)
REEFPOP_SETTING(const std::vector<int>&, PlayerDataInitKeyProgress, _playerDataInitKeyProgress)
REEFPOP_SETTING(bool, PlayerDataInitApplicationPaused, _playerDataInitApplicationPaused)
REEFPOP_SETTING(const std::vector<int>&, PlayerDataInitlevelsTryAmount, _playerDataInitlevelsTryAmount)
REEFPOP_SETTING(bool, LastPlayedLevelWinStatus, _lastPlayedLevelWinStatus)
REEFPOP_SETTING(bool, GiftTimerClaimStatus, _giftTimerClaimStatus)
REEFPOP_SETTING(const std::vector<int>&, UnlockGiftInitLevels, _unlockGiftLevels)
REEFPOP_SETTING(bool, onPlixPlixLevelsPassed, _onPlixPlixLevelPassed)
REEFPOP_SETTING(bool, ShownFirstTime, _shownFirstTime)
REEFPOP_SETTING(int, AmountBallsCollected, _amountBallsCollected)
REEFPOP_SETTING(int, LevelOfGiftReceived, _levelOfGiftReceived)

#undef REEFPOP_SETTING

GameProcessState AccessorGameSessionSettings::GameProcessState() {
    // A read also creates the run's values if they don't exist yet, so asking before any setter
    // has run is allowed and gives Game.
    return Values().gameProcessState;
}
// Inside the class the name GameProcessState means the getter above, which hides the enum; the
// leading :: selects the enum type. Without it the parameter would not compile.
void AccessorGameSessionSettings::SetGameProcessState(::GameProcessState state) {
    Values().gameProcessState = state;
}
bool AccessorGameSessionSettings::DataLoaded() {
    // False until SetDataLoaded reports otherwise; this class never sets the flag on its own.
    return Values().dataLoaded;
}
void AccessorGameSessionSettings::SetDataLoaded(bool loaded) {
    Values().dataLoaded = loaded;
}
float AccessorGameSessionSettings::BallRadius() {
    return Values().ballRadius;
}
void AccessorGameSessionSettings::SetBallRadius(float radius) {
    // Stored as given, with no range check, so zero and negative radii are kept too.
    Values().ballRadius = radius;
}
bool AccessorGameSessionSettings::SplashScreenActive() {
    return Values().splashScreenActive;
}
void AccessorGameSessionSettings::SetSplashScreenActive(bool active) {
    // A plain flag: setting it notifies nobody, so code that depends on it has to ask again.
    Values().splashScreenActive = active;
}

// Turns a number of balls into a booster size: 0 for none, otherwise the position, counted from 1,
// of the last threshold the number reaches. With thresholds 5, 8 and 11, 4 balls give 0, 5 give 1,
// 9 give 2 and 20 give 3. The list is expected in ascending order; the size can't exceed its
// length.
int AccessorGameSessionSettings::GetBoosterSize(int ballAmount) {
    const std::vector<int>& thresholds = BallAmountToSpawnBooster();
    // The empty test has to come first, since front() on an empty vector is undefined. The second
    // test makes the first threshold the minimum for any booster.
    if (thresholds.empty() || ballAmount < thresholds.front()) return 0;
    // Runs from the last index down to 0. The index is unsigned, so it is compared before it is
    // decremented; a condition of i >= 0 would always be true and the loop would run past the
    // start.
    for (std::size_t i = thresholds.size(); i-- > 0;) {
        // Searching from the top finds the largest size first. For 9 balls and thresholds 5, 8 and
        // 11, index 2 fails because 11 is above 9, then index 1 matches and gives 2. With equal
        // thresholds the higher position wins: 5, 5 and 8 give 2 for 5 balls.
        if (thresholds[i] <= ballAmount) return static_cast<int>(i) + 1;
    }
    // The test on the first threshold means that index 0 matches at the latest, so the loop has
    // already returned by then; this line gives the function a value on every path.
    return 0;
}
