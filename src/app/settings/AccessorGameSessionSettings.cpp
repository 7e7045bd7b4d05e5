#include "app/settings/AccessorGameSessionSettings.h"

#include "app/assets/DataAsset.h"
#include "app/settings/GameSessionSettingsSingleton.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"

namespace {

// The run's values that are no settings; a new run starts with the defaults.
struct RunValues : engine::RuntimeSystem {
    GameProcessState gameProcessState = GameProcessState::Game;
    bool dataLoaded = false;
    float ballRadius = 0.0f;
    bool splashScreenActive = false;
};

RunValues& Values() {
    return engine::Runtime::Require().GetOrAddSystem<RunValues>();
}

}  // namespace

const GameSessionSettingsContainerScriptObj& AccessorGameSessionSettings::Asset() {
    return RequireAsset(GameSessionSettingsSingleton::Require().GameSessionSettingsContainerScriptObj(),
                        "GameSessionSettingsSingleton");
}

bool AccessorGameSessionSettings::DebugMode() {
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

int AccessorGameSessionSettings::ScreenDefaultWidth() {
    return Asset().Settings()._screenDefaultWidth;
}
int AccessorGameSessionSettings::ScreenDefaultHeight() {
    return Asset().Settings()._screenDefaultHeight;
}
int AccessorGameSessionSettings::MaxLifeAmount() {
    return Asset().Settings()._maxLifeAmount;
}
int AccessorGameSessionSettings::SecondsToRecieveLife() {
    return Asset().Settings()._secondsToRecieveLife;
}
int AccessorGameSessionSettings::WinStreakMaxCount() {
    return Asset().Settings()._winStreakMaxCount;
}
int AccessorGameSessionSettings::WinStreakLevelPermission() {
    return Asset().Settings()._winStreakLevelPermission;
}
float AccessorGameSessionSettings::SaveDelay() {
    return Asset().Settings()._saveDelay;
}
const std::vector<int>& AccessorGameSessionSettings::BallAmountToSpawnBooster() {
    return Asset().Settings()._ballAmountToSpawnBooster;
}
int AccessorGameSessionSettings::MinBallAmountForAction() {
    return Asset().Settings()._minBallAmountForAction;
}
float AccessorGameSessionSettings::BoosterExplosionDuration() {
    return Asset().Settings()._boosterExplosionDuration;
}
float AccessorGameSessionSettings::BoosterSelfDestroyTime() {
    return Asset().Settings()._boosterSelfDestroyTime;
}
const std::vector<float>& AccessorGameSessionSettings::BoosterRowExplosionForce() {
    return Asset().Settings()._boosterRowExplosionForce;
}
const std::vector<float>& AccessorGameSessionSettings::BoosterCrossExplosionForce() {
    return Asset().Settings()._boosterCrossExplosionForce;
}
const std::vector<float>& AccessorGameSessionSettings::BoosterMineExplosionForce() {
    return Asset().Settings()._boosterMineExplosionForce;
}
const std::vector<int>& AccessorGameSessionSettings::BoosterRowRayNum() {
    return Asset().Settings()._boosterRowRayNum;
}
const std::vector<float>& AccessorGameSessionSettings::BoosterCrossExplosionWhide() {
    return Asset().Settings()._boosterCrossExplosionWhide;
}
const std::vector<int>& AccessorGameSessionSettings::BoosterCrossRayNum() {
    return Asset().Settings()._boosterCrossRayNum;
}
int AccessorGameSessionSettings::BoosterMineRayNum() {
    return Asset().Settings()._boosterMineRayNum;
}
float AccessorGameSessionSettings::BoosterForceMultiplier() {
    return Asset().Settings()._boosterForceMultiplier;
}
float AccessorGameSessionSettings::BoosterCombineTime() {
    return Asset().Settings()._boosterCombineTime;
}
const std::vector<float>& AccessorGameSessionSettings::BoosterRowCombineDistance() {
    return Asset().Settings()._boosterRowCombineDistance;
}
const std::vector<float>& AccessorGameSessionSettings::BoosterCrossCombineDistance() {
    return Asset().Settings()._boosterCrossCombineDistance;
}
float AccessorGameSessionSettings::BoosterSpawnDelay() {
    return Asset().Settings()._boosterSpawnDelay;
}
float AccessorGameSessionSettings::DelayBetweenBoosterSpawn() {
    return Asset().Settings()._delayBetweenBoosterSpawn;
}
float AccessorGameSessionSettings::TimeUntillEndGameSceneCleare() {
    return Asset().Settings()._timeUntillEndGameSceneCleare;
}
float AccessorGameSessionSettings::InteractionDistanceOffset() {
    return Asset().Settings()._interactionDistanceOffset;
}
float AccessorGameSessionSettings::ExplodeDelayBall() {
    return Asset().Settings()._explodeDelayBall;
}
float AccessorGameSessionSettings::ExplodeDelayBooster() {
    return Asset().Settings()._explodeDelayBooster;
}
float AccessorGameSessionSettings::TimeUntilGameEndInitValue() {
    return Asset().Settings()._timeUntilGameEndInitValue;
}
float AccessorGameSessionSettings::ClearePassedStageFromPlayableObjectsDelay() {
    return Asset().Settings()._clearePassedStageFromPlayableObjectsDelay;
}
float AccessorGameSessionSettings::FuguInteractionDistanceOffset() {
    return Asset().Settings()._fuguInteractionDistanceOffset;
}
const std::vector<int>& AccessorGameSessionSettings::LevelBeginTutorial() {
    return Asset().Settings()._levelBeginTutorial;
}
const std::vector<int>& AccessorGameSessionSettings::LevelTutorialWithIcons() {
    return Asset().Settings()._levelTutorialWithIcons;
}
float AccessorGameSessionSettings::CameraDelayOnLevelStart() {
    return Asset().Settings()._cameraDelayOnLevelStart;
}
float AccessorGameSessionSettings::CameraDefaultStartMoveDuration() {
    return Asset().Settings()._cameraDefaultStartMoveDuration;
}
float AccessorGameSessionSettings::CameraDefaultInterstageAnimDuration() {
    return Asset().Settings()._cameraDefaultInterstageAnimDuration;
}
float AccessorGameSessionSettings::CameraDelayInterstageMove() {
    return Asset().Settings()._cameraDelayInterstageMove;
}
float AccessorGameSessionSettings::IFieldObjectUpdateFrequency() {
    return Asset().Settings()._iFieldObjectUpdateFrequency;
}
float AccessorGameSessionSettings::FirstSpawnDelay() {
    return Asset().Settings()._firstSpawnDelay;
}
float AccessorGameSessionSettings::FirstSpawnBallDelay() {
    return Asset().Settings()._firstSpawnBallDelay;
}
float AccessorGameSessionSettings::FirstSpawnObjectsDelay() {
    return Asset().Settings()._firstSpawnObjectsDelay;
}
float AccessorGameSessionSettings::DelayBetweenSpawn() {
    return Asset().Settings()._delayBetweenSpawn;
}
float AccessorGameSessionSettings::GoalIconFlyTime() {
    return Asset().Settings()._goalIconFlyTime;
}
float AccessorGameSessionSettings::AnchorRopeCutDelay() {
    return Asset().Settings()._anchorRopeCutDelay;
}
float AccessorGameSessionSettings::TextUpdateDelayBetweenUpdateRequest() {
    return Asset().Settings()._textUpdateDelayBetweenUpdateRequest;
}
float AccessorGameSessionSettings::AnchorHawserFrequencyPerDistance() {
    return Asset().Settings()._anchorHawserFrequencyPerDistance;
}
float AccessorGameSessionSettings::AnchorHawserDisappearingTime() {
    return Asset().Settings()._anchorHawserDisappearingTime;
}
float AccessorGameSessionSettings::DropDownSpringFrequencyPerDistance() {
    return Asset().Settings()._dropDownSpringFrequencyPerDistance;
}
float AccessorGameSessionSettings::DropDownSecondBuoySpringFrequencyMultiplier() {
    return Asset().Settings()._dropDownSecondBuoySpringFrequencyMultiplier;
}
int AccessorGameSessionSettings::DropDownCheckerBackSideRedrawFrequency() {
    return Asset().Settings()._dropDownCheckerBackSideRedrawFrequency;
}
float AccessorGameSessionSettings::DropDownCheckRopeTimeConnect() {
    return Asset().Settings()._dropDownCheckRopeTimeConnect;
}
float AccessorGameSessionSettings::RopeLimitMin() {
    return Asset().Settings()._ropeLimitMin;
}
float AccessorGameSessionSettings::RopeLimitMax() {
    return Asset().Settings()._ropeLimitMax;
}
float AccessorGameSessionSettings::RopeHawserLinearDrag() {
    return Asset().Settings()._ropeHawserLinearDrag;
}
int AccessorGameSessionSettings::UpdateAmountDrawPerSecondRope() {
    return Asset().Settings()._updateAmountDrawPerSecondRope;
}
float AccessorGameSessionSettings::ThicknesHawser() {
    return Asset().Settings()._thicknesHawser;
}
float AccessorGameSessionSettings::EdgeColliderRadiusHawser() {
    return Asset().Settings()._edgeColliderRadiusHawser;
}
float AccessorGameSessionSettings::SegmentLengthHawser() {
    return Asset().Settings()._segmentLengthHawser;
}
int AccessorGameSessionSettings::DropDownUpdateAmountDrawPerSecondRope() {
    return Asset().Settings()._dropDownUpdateAmountDrawPerSecondRope;
}
float AccessorGameSessionSettings::DropDownThicknesHawser() {
    return Asset().Settings()._dropDownThicknesHawser;
}
float AccessorGameSessionSettings::DropDownEdgeColliderRadiusHawser() {
    return Asset().Settings()._dropDownEdgeColliderRadiusHawser;
}
float AccessorGameSessionSettings::DropDownSegmentLengthHawser() {
    return Asset().Settings()._dropDownSegmentLengthHawser;
}
float AccessorGameSessionSettings::RopeSegmentAmountMultiplier() {
    return Asset().Settings()._ropeSegmentAmountMultiplier;
}
float AccessorGameSessionSettings::DotProgressionUpdaterAfterWin() {
    return Asset().Settings()._dotProgressionUpdaterAfterWin;
}
int AccessorGameSessionSettings::PlayerDataInitLifes() {
    return Asset().Settings()._playerDataInitLifes;
}
int AccessorGameSessionSettings::PlayerDataInitCoins() {
    return Asset().Settings()._playerDataInitCoins;
}
int AccessorGameSessionSettings::PlayerDataInitCurrentLevel() {
    return Asset().Settings()._playerDataInitCurrentLevel;
}
int AccessorGameSessionSettings::PlayerDataInitMaxAvailableLevel() {
    return Asset().Settings()._playerDataInitMaxAvailableLevel;
}
int AccessorGameSessionSettings::PlayerDataInitBoosterRow() {
    return Asset().Settings()._playerDataInitBoosterRow;
}
int AccessorGameSessionSettings::PlayerDataInitBoosterCross() {
    return Asset().Settings()._playerDataInitBoosterCross;
}
int AccessorGameSessionSettings::PlayerDataInitBoosterMine() {
    return Asset().Settings()._playerDataInitBoosterMine;
}
int AccessorGameSessionSettings::PlayerDataInitPistol() {
    return Asset().Settings()._playerDataInitPistol;
}
int AccessorGameSessionSettings::PlayerDataInitFan() {
    return Asset().Settings()._playerDataInitFan;
}
int AccessorGameSessionSettings::PlayerDataInitRockets() {
    return Asset().Settings()._playerDataInitRockets;
}
int AccessorGameSessionSettings::PlayerDataInitWinStreakCount() {
    return Asset().Settings()._playerDataInitWinStreakCount;
}
std::int64_t AccessorGameSessionSettings::PlayerDataInitLifeTimer() {
    return Asset().Settings()._playerDataInitLifeTimer;
}
std::int64_t AccessorGameSessionSettings::PlayerDataInitInfinityLifeTimerTotalSec() {
    return Asset().Settings()._playerDataInitInfinityLifeTimerTotalSec;
}
int AccessorGameSessionSettings::PlayerDataInitInfinityLifeTimeRemain() {
    return Asset().Settings()._playerDataInitInfinityLifeTimeRemain;
}
bool AccessorGameSessionSettings::PlayerDataInitMusic() {
    return Asset().Settings()._playerDataInitMusic;
}
bool AccessorGameSessionSettings::PlayerDataInitSounds() {
    return Asset().Settings()._playerDataInitSounds;
}
bool AccessorGameSessionSettings::PlayerDataInitTerms() {
    return Asset().Settings()._playerDataInitTerms;
}
bool AccessorGameSessionSettings::PlayerDataInitAdsIsRemoved() {
    return Asset().Settings()._playerDataInitAdsIsRemoved;
}
bool AccessorGameSessionSettings::PlayerDataInitDailyAdsChestRewardClaim() {
    return Asset().Settings()._playerDataInitDailyAdsChestRewardClaim;
}
DateTime AccessorGameSessionSettings::PlayerDataInitDailyAdsChestRewardClaimTime() {
    return Asset().Settings()._playerDataInitDailyAdsChestRewardClaimTime;
}
const std::vector<int>& AccessorGameSessionSettings::PlayerDataInitKeyProgress() {
    return Asset().Settings()._playerDataInitKeyProgress;
}
bool AccessorGameSessionSettings::PlayerDataInitApplicationPaused() {
    return Asset().Settings()._playerDataInitApplicationPaused;
}
const std::vector<int>& AccessorGameSessionSettings::PlayerDataInitlevelsTryAmount() {
    return Asset().Settings()._playerDataInitlevelsTryAmount;
}
bool AccessorGameSessionSettings::LastPlayedLevelWinStatus() {
    return Asset().Settings()._lastPlayedLevelWinStatus;
}
bool AccessorGameSessionSettings::GiftTimerClaimStatus() {
    return Asset().Settings()._giftTimerClaimStatus;
}
const std::vector<int>& AccessorGameSessionSettings::UnlockGiftInitLevels() {
    return Asset().Settings()._unlockGiftLevels;
}
bool AccessorGameSessionSettings::onPlixPlixLevelsPassed() {
    return Asset().Settings()._onPlixPlixLevelPassed;
}
bool AccessorGameSessionSettings::ShownFirstTime() {
    return Asset().Settings()._shownFirstTime;
}
int AccessorGameSessionSettings::AmountBallsCollected() {
    return Asset().Settings()._amountBallsCollected;
}
int AccessorGameSessionSettings::LevelOfGiftReceived() {
    return Asset().Settings()._levelOfGiftReceived;
}

GameProcessState AccessorGameSessionSettings::GameProcessState() {
    return Values().gameProcessState;
}
void AccessorGameSessionSettings::SetGameProcessState(::GameProcessState state) {
    Values().gameProcessState = state;
}
bool AccessorGameSessionSettings::DataLoaded() {
    return Values().dataLoaded;
}
void AccessorGameSessionSettings::SetDataLoaded(bool loaded) {
    Values().dataLoaded = loaded;
}
float AccessorGameSessionSettings::BallRadius() {
    return Values().ballRadius;
}
void AccessorGameSessionSettings::SetBallRadius(float radius) {
    Values().ballRadius = radius;
}
bool AccessorGameSessionSettings::SplashScreenActive() {
    return Values().splashScreenActive;
}
void AccessorGameSessionSettings::SetSplashScreenActive(bool active) {
    Values().splashScreenActive = active;
}

int AccessorGameSessionSettings::GetBoosterSize(int ballAmount) {
    const std::vector<int>& thresholds = BallAmountToSpawnBooster();
    if (thresholds.empty() || ballAmount < thresholds.front()) return 0;
    for (std::size_t i = thresholds.size(); i-- > 0;) {
        if (thresholds[i] <= ballAmount) return static_cast<int>(i) + 1;
    }
    return 0;
}
