/*
 * Defines the settings record together with the list that ties each text key to its member. The
 * same type serves as the target of the JSON reader, as the asset's stored record and as its set
 * of values in use, and a default-built instance supplies the fallbacks when a loaded value is
 * rejected. JsonFields drives both the reading and the copying between records, so the members and
 * the list have to be kept in step. The spelling of the keys, odd ones included, is part of the
 * text format.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "app/clock/DateTime.h"
#include "engine/io/JsonRecord.h"

// The JSON form of the game settings: one field per setting, named by its key in the settings text and
// declared in the text's order; the member initialisers are the game's defaults. Read over those defaults
// from the settings text resource (keys absent from the text keep their defaults, unknown keys are ignored).
struct GameSessionSettingsJsonData {
    // The text can set this in the record, but the asset does not copy it to the settings in use;
    // DebugMode on the asset is a separate value.
    bool _debug = false;
    // Also stays in the record. The logger's switch reads the asset's LogOutput member, so setting
    // this key in the text does not turn logging on.
    bool _logOutput = false;
    int _screenDefaultWidth = 1080;
    int _screenDefaultHeight = 1920;
    // Has the same default as _playerDataInitLifes, but the two are independent keys: a text that
    // raises only this one leaves the other at 5.
    int _maxLifeAmount = 5;
    // The default of 1200 seconds is 20 minutes. Zero and negative values are rejected when the
    // asset takes the record, and this default is used instead; 1 is the smallest value accepted.
    int _secondsToRecieveLife = 1200;
    int _winStreakMaxCount = 3;
    int _winStreakLevelPermission = 15;
    float _saveDelay = 0.1f;
    // Thresholds for the size class of a group of balls, lowest first: with these, 7 to 11 balls
    // fall in class 2. One to three entries are accepted. A text with none, or with four or more,
    // has its whole list replaced by this one.
    std::vector<int> _ballAmountToSpawnBooster{4, 7, 12};
    int _minBallAmountForAction = 2;
    float _boosterExplosionDuration = 0.05f;
    float _boosterSelfDestroyTime = 0.2f;
    // Indexed by booster size, so entry 0 belongs to the smallest size and entry 2 to the largest.
    // A text giving only two values, such as 0.9 and 1.0, loses both and gets these three; a list
    // longer than three is accepted as it is.
    std::vector<float> _boosterRowExplosionForce{0.5f, 0.6f, 0.7f};
    std::vector<float> _boosterCrossExplosionForce{0.6f, 0.7f, 0.8f};
    // Follows the same rule of at least three values as the row and cross forces, although the ray
    // number of this booster is a single value.
    std::vector<float> _boosterMineExplosionForce{0.7f, 0.8f, 1.0f};
    // This initialiser is what the game uses: the asset copies it when it is constructed, before
    // any text is read. A value in the text reaches the record only, so a change of size has to be
    // made here. The same goes for the row height, the cross width and height, and the mine
    // radius.
    std::vector<float> _boosterRowExplosionW{8.5f, 11.5f, 13.5f};
    std::vector<float> _boosterRowExplosionH{4.0f, 4.4f, 4.7f};
    // Ray counts per booster size, with at least three entries required. Unlike the explosion
    // width and height beside it, this list is taken from the text.
    std::vector<int> _boosterRowRayNum{5, 7, 9};
    std::vector<float> _boosterCrossExplosionW{8.5f, 11.5f, 13.5f};
    // The key is spelled "_boster", with one "o", and the asset's list of keys that stay in the
    // record uses the same spelling. Correcting it in one place only would make the asset copy the
    // field like an ordinary setting.
    std::vector<float> _bosterCrossExplosionH{8.0f, 9.5f, 11.5f};
    // Taken from the text and checked for at least three values, in contrast to
    // _boosterCrossExplosionW, whose text value is not used.
    std::vector<float> _boosterCrossExplosionWhide{3.5f, 3.9f, 4.5f};
    std::vector<int> _boosterCrossRayNum{6, 8, 10};
    // One count for all booster sizes, so no length check applies, and the value is taken from the
    // text as given.
    int _boosterMineRayNum = 50;
    // Entries 0 to 2 are the radii by booster size. The asset serves the copy it made at
    // construction, so the text cannot change them.
    std::vector<float> _boosterMineExplosionRadius{9.5f, 12.5f, 16.5f};
    // Zero by default, so a text without this key leaves the multiplier at 0, not at a neutral 1.
    float _boosterForceMultiplier = 0.0f;
    float _boosterCombineTime = 0.35f;
    // Both combine distance lists need at least three entries; each is checked by itself, so a
    // short row list does not reset the cross list.
    std::vector<float> _boosterRowCombineDistance{1.4f, 1.7f, 1.75f};
    std::vector<float> _boosterCrossCombineDistance{1.75f, 1.9f, 2.1f};
    float _boosterSpawnDelay = 2.5f;
    float _delayBetweenBoosterSpawn = 0.15f;
    // "Untill" and "Cleare" are part of the key. A text using the usual spelling would count as
    // having an unknown key, and this default would stay.
    float _timeUntillEndGameSceneCleare = 1.6f;
    float _interactionDistanceOffset = 0.35f;
    float _explodeDelayBall = 0.03f;
    float _explodeDelayBooster = 0.002f;
    float _timeUntilGameEndInitValue = 3.25f;
    float _clearePassedStageFromPlayableObjectsDelay = 0.7f;
    float _fuguInteractionDistanceOffset = 2.0f;
    // Level numbers, not indices: the first entry is level 1. The list may have another length in
    // the text, since no check is made on it.
    std::vector<int> _levelBeginTutorial{1, 2, 3};
    // Shares no level with _levelBeginTutorial by default (that list ends at 3, this one starts at
    // 4). Nothing on loading compares the two, so a text that changes one has to be read against
    // the other.
    std::vector<int> _levelTutorialWithIcons{4, 6, 8, 10, 13, 31, 41, 55, 71, 85};
    float _cameraDelayOnLevelStart = 1.15f;
    float _cameraDefaultStartMoveDuration = 1.25f;
    float _cameraDefaultInterstageAnimDuration = 1.0f;
    float _cameraDelayInterstageMove = 0.0f;
    float _iFieldObjectUpdateFrequency = 0.2f;
    float _firstSpawnDelay = 0.5f;
    float _firstSpawnBallDelay = 0.1f;
    float _firstSpawnObjectsDelay = 0.75f;
    float _delayBetweenSpawn = 0.025f;
    float _goalIconFlyTime = 0.8f;
    float _anchorRopeCutDelay = 0.25f;
    float _textUpdateDelayBetweenUpdateRequest = 0.2f;
    float _anchorHawserFrequencyPerDistance = 1.7f;
    float _anchorHawserDisappearingTime = 1.65f;
    float _dropDownSpringFrequencyPerDistance = 0.84367245f;
    float _dropDownSecondBuoySpringFrequencyMultiplier = 0.25f;
    int _dropDownCheckerBackSideRedrawFrequency = 40;
    float _dropDownCheckRopeTimeConnect = 0.03f;
    // The two limits are separate keys. A text that sets only one of them is combined with the
    // default of the other, so a minimum given alone is paired with 15.
    float _ropeLimitMin = 0.0f;
    float _ropeLimitMax = 15.0f;
    float _ropeHawserLinearDrag = 1.0f;
    // The rope settings exist twice, here and with a "_dropDown" prefix further down, and neither
    // set falls back to the other. Changing this rate from 40 leaves the drop-down rate at 30.
    int _updateAmountDrawPerSecondRope = 40;
    float _thicknesHawser = 0.75f;
    // Slightly more than half of _thicknesHawser (0.75 / 2 = 0.375). It is not derived from the
    // thickness, so changing one does not adjust the other.
    float _edgeColliderRadiusHawser = 0.39f;
    float _segmentLengthHawser = 0.25f;
    int _dropDownUpdateAmountDrawPerSecondRope = 30;
    float _dropDownThicknesHawser = 0.3f;
    // Exactly half of the drop-down thickness (0.3 / 2 = 0.15), but stored as its own value, so
    // the ratio holds only while both are changed together.
    float _dropDownEdgeColliderRadiusHawser = 0.15f;
    float _dropDownSegmentLengthHawser = 0.55f;
    float _ropeSegmentAmountMultiplier = 0.2f;
    float _dotProgressionUpdaterAfterWin = 0.5f;
    int _playerDataInitLifes = 5;
    int _playerDataInitCoins = 500;
    // Defaults to 1, in line with the tutorial lists, whose level numbers also begin at 1.
    int _playerDataInitCurrentLevel = 1;
    int _playerDataInitMaxAvailableLevel = 1;
    int _playerDataInitBoosterRow = 0;
    int _playerDataInitBoosterCross = 0;
    int _playerDataInitBoosterMine = 0;
    int _playerDataInitPistol = 0;
    int _playerDataInitFan = 0;
    int _playerDataInitRockets = 0;
    int _playerDataInitWinStreakCount = 0;
    // 64-bit here, in the next field and in the matching getters; the remaining-time field after
    // them is a plain int. The reader takes the value type from the member, so changing a type
    // here also changes what is read from the text.
    std::int64_t _playerDataInitLifeTimer = 0;
    std::int64_t _playerDataInitInfinityLifeTimerTotalSec = 0;
    int _playerDataInitInfinityLifeTimeRemain = 0;
    bool _playerDataInitMusic = true;
    bool _playerDataInitSounds = true;
    bool _playerDataInitTerms = false;
    bool _playerDataInitAdsIsRemoved = false;
    bool _playerDataInitDailyAdsChestRewardClaim = false;
    // A text without this key leaves DateTime::MinValue() in place. The getter returns a DateTime
    // by value, so there is no separate flag for "not set".
    DateTime _playerDataInitDailyAdsChestRewardClaimTime = DateTime::MinValue();
    // The braces make a list of one element with value 0, not an empty list; writing (0) instead
    // would give an empty one. The same applies to _playerDataInitlevelsTryAmount and
    // _unlockGiftLevels.
    std::vector<int> _playerDataInitKeyProgress{0};
    bool _playerDataInitApplicationPaused = false;
    // The lower-case "l" in "levels" belongs to the key and has to match the text.
    std::vector<int> _playerDataInitlevelsTryAmount{0};
    bool _lastPlayedLevelWinStatus = false;
    bool _giftTimerClaimStatus = false;
    std::vector<int> _unlockGiftLevels{0};
    // Taken from the text into the settings in use like an ordinary field, but left out when the
    // asset copies its values back into a record. A record filled that way keeps its own value for
    // this flag.
    bool _onPlixPlixLevelPassed = false;
    bool _shownFirstTime = false;
    int _amountBallsCollected = 0;
    int _levelOfGiftReceived = 0;

    // Pairs each text key with a pointer to its member. A new setting needs both a member and an
    // entry here: without the entry, the reader does not fill it from the text and the asset does
    // not copy it to the settings in use, so it would stay at its default with no error. The key
    // string is also what the asset compares when it decides which fields to leave in the record.
    static constexpr auto JsonFields() {
        // The entries point to members, not to values of one object, so a single list can be
        // applied to two records at once, as in copying _container to _settings. A wrong pointer
        // of the same type would still compile and would fill another setting, so the key and the
        // member name on each entry need to agree.
        return std::make_tuple(
            engine::JsonField("_debug", &GameSessionSettingsJsonData::_debug),
            engine::JsonField("_logOutput", &GameSessionSettingsJsonData::_logOutput),
            engine::JsonField("_screenDefaultWidth", &GameSessionSettingsJsonData::_screenDefaultWidth),
            engine::JsonField("_screenDefaultHeight", &GameSessionSettingsJsonData::_screenDefaultHeight),
            engine::JsonField("_maxLifeAmount", &GameSessionSettingsJsonData::_maxLifeAmount),
            engine::JsonField("_secondsToRecieveLife", &GameSessionSettingsJsonData::_secondsToRecieveLife),
            engine::JsonField("_winStreakMaxCount", &GameSessionSettingsJsonData::_winStreakMaxCount),
            engine::JsonField("_winStreakLevelPermission",
                              &GameSessionSettingsJsonData::_winStreakLevelPermission),
            engine::JsonField("_saveDelay", &GameSessionSettingsJsonData::_saveDelay),
            engine::JsonField("_ballAmountToSpawnBooster",
                              &GameSessionSettingsJsonData::_ballAmountToSpawnBooster),
            engine::JsonField("_minBallAmountForAction",
                              &GameSessionSettingsJsonData::_minBallAmountForAction),
            engine::JsonField("_boosterExplosionDuration",
                              &GameSessionSettingsJsonData::_boosterExplosionDuration),
            engine::JsonField("_boosterSelfDestroyTime",
                              &GameSessionSettingsJsonData::_boosterSelfDestroyTime),
            engine::JsonField("_boosterRowExplosionForce",
                              &GameSessionSettingsJsonData::_boosterRowExplosionForce),
            engine::JsonField("_boosterCrossExplosionForce",
                              &GameSessionSettingsJsonData::_boosterCrossExplosionForce),
            engine::JsonField("_boosterMineExplosionForce",
                              &GameSessionSettingsJsonData::_boosterMineExplosionForce),
            engine::JsonField("_boosterRowExplosionW", &GameSessionSettingsJsonData::_boosterRowExplosionW),
            engine::JsonField("_boosterRowExplosionH", &GameSessionSettingsJsonData::_boosterRowExplosionH),
            engine::JsonField("_boosterRowRayNum", &GameSessionSettingsJsonData::_boosterRowRayNum),
            engine::JsonField("_boosterCrossExplosionW",
                              &GameSessionSettingsJsonData::_boosterCrossExplosionW),
            engine::JsonField("_bosterCrossExplosionH", &GameSessionSettingsJsonData::_bosterCrossExplosionH),
            engine::JsonField("_boosterCrossExplosionWhide",
                              &GameSessionSettingsJsonData::_boosterCrossExplosionWhide),
            engine::JsonField("_boosterCrossRayNum", &GameSessionSettingsJsonData::_boosterCrossRayNum),
            engine::JsonField("_boosterMineRayNum", &GameSessionSettingsJsonData::_boosterMineRayNum),
            engine::JsonField("_boosterMineExplosionRadius",
                              &GameSessionSettingsJsonData::_boosterMineExplosionRadius),
            engine::JsonField("_boosterForceMultiplier",
                              &GameSessionSettingsJsonData::_boosterForceMultiplier),
            engine::JsonField("_boosterCombineTime", &GameSessionSettingsJsonData::_boosterCombineTime),
            engine::JsonField("_boosterRowCombineDistance",
                              &GameSessionSettingsJsonData::_boosterRowCombineDistance),
            engine::JsonField("_boosterCrossCombineDistance",
                              &GameSessionSettingsJsonData::_boosterCrossCombineDistance),
            engine::JsonField("_boosterSpawnDelay", &GameSessionSettingsJsonData::_boosterSpawnDelay),
            engine::JsonField("_delayBetweenBoosterSpawn",
                              &GameSessionSettingsJsonData::_delayBetweenBoosterSpawn),
            engine::JsonField("_timeUntillEndGameSceneCleare",
                              &GameSessionSettingsJsonData::_timeUntillEndGameSceneCleare),
            engine::JsonField("_interactionDistanceOffset",
                              &GameSessionSettingsJsonData::_interactionDistanceOffset),
            engine::JsonField("_explodeDelayBall", &GameSessionSettingsJsonData::_explodeDelayBall),
            engine::JsonField("_explodeDelayBooster", &GameSessionSettingsJsonData::_explodeDelayBooster),
            engine::JsonField("_timeUntilGameEndInitValue",
                              &GameSessionSettingsJsonData::_timeUntilGameEndInitValue),
            engine::JsonField("_clearePassedStageFromPlayableObjectsDelay",
                              &GameSessionSettingsJsonData::_clearePassedStageFromPlayableObjectsDelay),
            engine::JsonField("_fuguInteractionDistanceOffset",
                              &GameSessionSettingsJsonData::_fuguInteractionDistanceOffset),
            engine::JsonField("_levelBeginTutorial", &GameSessionSettingsJsonData::_levelBeginTutorial),
            engine::JsonField("_levelTutorialWithIcons",
                              &GameSessionSettingsJsonData::_levelTutorialWithIcons),
            engine::JsonField("_cameraDelayOnLevelStart",
                              &GameSessionSettingsJsonData::_cameraDelayOnLevelStart),
            engine::JsonField("_cameraDefaultStartMoveDuration",
                              &GameSessionSettingsJsonData::_cameraDefaultStartMoveDuration),
            engine::JsonField("_cameraDefaultInterstageAnimDuration",
                              &GameSessionSettingsJsonData::_cameraDefaultInterstageAnimDuration),
            engine::JsonField("_cameraDelayInterstageMove",
                              &GameSessionSettingsJsonData::_cameraDelayInterstageMove),
            engine::JsonField("_iFieldObjectUpdateFrequency",
                              &GameSessionSettingsJsonData::_iFieldObjectUpdateFrequency),
            engine::JsonField("_firstSpawnDelay", &GameSessionSettingsJsonData::_firstSpawnDelay),
            engine::JsonField("_firstSpawnBallDelay", &GameSessionSettingsJsonData::_firstSpawnBallDelay),
            engine::JsonField("_firstSpawnObjectsDelay",
                              &GameSessionSettingsJsonData::_firstSpawnObjectsDelay),
            engine::JsonField("_delayBetweenSpawn", &GameSessionSettingsJsonData::_delayBetweenSpawn),
            engine::JsonField("_goalIconFlyTime", &GameSessionSettingsJsonData::_goalIconFlyTime),
            engine::JsonField("_anchorRopeCutDelay", &GameSessionSettingsJsonData::_anchorRopeCutDelay),
            engine::JsonField("_textUpdateDelayBetweenUpdateRequest",
                              &GameSessionSettingsJsonData::_textUpdateDelayBetweenUpdateRequest),
            engine::JsonField("_anchorHawserFrequencyPerDistance",
                              &GameSessionSettingsJsonData::_anchorHawserFrequencyPerDistance),
            engine::JsonField("_anchorHawserDisappearingTime",
                              &GameSessionSettingsJsonData::_anchorHawserDisappearingTime),
            engine::JsonField("_dropDownSpringFrequencyPerDistance",
                              &GameSessionSettingsJsonData::_dropDownSpringFrequencyPerDistance),
            engine::JsonField("_dropDownSecondBuoySpringFrequencyMultiplier",
                              &GameSessionSettingsJsonData::_dropDownSecondBuoySpringFrequencyMultiplier),
            engine::JsonField("_dropDownCheckerBackSideRedrawFrequency",
                              &GameSessionSettingsJsonData::_dropDownCheckerBackSideRedrawFrequency),
            engine::JsonField("_dropDownCheckRopeTimeConnect",
                              &GameSessionSettingsJsonData::_dropDownCheckRopeTimeConnect),
            engine::JsonField("_ropeLimitMin", &GameSessionSettingsJsonData::_ropeLimitMin),
            engine::JsonField("_ropeLimitMax", &GameSessionSettingsJsonData::_ropeLimitMax),
            engine::JsonField("_ropeHawserLinearDrag", &GameSessionSettingsJsonData::_ropeHawserLinearDrag),
            engine::JsonField("_updateAmountDrawPerSecondRope",
                              &GameSessionSettingsJsonData::_updateAmountDrawPerSecondRope),
            engine::JsonField("_thicknesHawser", &GameSessionSettingsJsonData::_thicknesHawser),
            engine::JsonField("_edgeColliderRadiusHawser",
                              &GameSessionSettingsJsonData::_edgeColliderRadiusHawser),
            engine::JsonField("_segmentLengthHawser", &GameSessionSettingsJsonData::_segmentLengthHawser),
            engine::JsonField("_dropDownUpdateAmountDrawPerSecondRope",
                              &GameSessionSettingsJsonData::_dropDownUpdateAmountDrawPerSecondRope),
            engine::JsonField("_dropDownThicknesHawser",
                              &GameSessionSettingsJsonData::_dropDownThicknesHawser),
            engine::JsonField("_dropDownEdgeColliderRadiusHawser",
                              &GameSessionSettingsJsonData::_dropDownEdgeColliderRadiusHawser),
            engine::JsonField("_dropDownSegmentLengthHawser",
                              &GameSessionSettingsJsonData::_dropDownSegmentLengthHawser),
            engine::JsonField("_ropeSegmentAmountMultiplier",
                              &GameSessionSettingsJsonData::_ropeSegmentAmountMultiplier),
            engine::JsonField("_dotProgressionUpdaterAfterWin",
                              &GameSessionSettingsJsonData::_dotProgressionUpdaterAfterWin),
            engine::JsonField("_playerDataInitLifes", &GameSessionSettingsJsonData::_playerDataInitLifes),
            engine::JsonField("_playerDataInitCoins", &GameSessionSettingsJsonData::_playerDataInitCoins),
            engine::JsonField("_playerDataInitCurrentLevel",
                              &GameSessionSettingsJsonData::_playerDataInitCurrentLevel),
            engine::JsonField("_playerDataInitMaxAvailableLevel",
                              &GameSessionSettingsJsonData::_playerDataInitMaxAvailableLevel),
            engine::JsonField("_playerDataInitBoosterRow",
                              &GameSessionSettingsJsonData::_playerDataInitBoosterRow),
            engine::JsonField("_playerDataInitBoosterCross",
                              &GameSessionSettingsJsonData::_playerDataInitBoosterCross),
            engine::JsonField("_playerDataInitBoosterMine",
                              &GameSessionSettingsJsonData::_playerDataInitBoosterMine),
            engine::JsonField("_playerDataInitPistol", &GameSessionSettingsJsonData::_playerDataInitPistol),
            engine::JsonField("_playerDataInitFan", &GameSessionSettingsJsonData::_playerDataInitFan),
            engine::JsonField("_playerDataInitRockets", &GameSessionSettingsJsonData::_playerDataInitRockets),
            engine::JsonField("_playerDataInitWinStreakCount",
                              &GameSessionSettingsJsonData::_playerDataInitWinStreakCount),
            engine::JsonField("_playerDataInitLifeTimer",
                              &GameSessionSettingsJsonData::_playerDataInitLifeTimer),
            engine::JsonField("_playerDataInitInfinityLifeTimerTotalSec",
                              &GameSessionSettingsJsonData::_playerDataInitInfinityLifeTimerTotalSec),
            engine::JsonField("_playerDataInitInfinityLifeTimeRemain",
                              &GameSessionSettingsJsonData::_playerDataInitInfinityLifeTimeRemain),
            engine::JsonField("_playerDataInitMusic", &GameSessionSettingsJsonData::_playerDataInitMusic),
            engine::JsonField("_playerDataInitSounds", &GameSessionSettingsJsonData::_playerDataInitSounds),
            engine::JsonField("_playerDataInitTerms", &GameSessionSettingsJsonData::_playerDataInitTerms),
            engine::JsonField("_playerDataInitAdsIsRemoved",
                              &GameSessionSettingsJsonData::_playerDataInitAdsIsRemoved),
            engine::JsonField("_playerDataInitDailyAdsChestRewardClaim",
                              &GameSessionSettingsJsonData::_playerDataInitDailyAdsChestRewardClaim),
            engine::JsonField("_playerDataInitDailyAdsChestRewardClaimTime",
                              &GameSessionSettingsJsonData::_playerDataInitDailyAdsChestRewardClaimTime),
            engine::JsonField("_playerDataInitKeyProgress",
                              &GameSessionSettingsJsonData::_playerDataInitKeyProgress),
            engine::JsonField("_playerDataInitApplicationPaused",
                              &GameSessionSettingsJsonData::_playerDataInitApplicationPaused),
            engine::JsonField("_playerDataInitlevelsTryAmount",
                              &GameSessionSettingsJsonData::_playerDataInitlevelsTryAmount),
            engine::JsonField("_lastPlayedLevelWinStatus",
                              &GameSessionSettingsJsonData::_lastPlayedLevelWinStatus),
            engine::JsonField("_giftTimerClaimStatus", &GameSessionSettingsJsonData::_giftTimerClaimStatus),
            engine::JsonField("_unlockGiftLevels", &GameSessionSettingsJsonData::_unlockGiftLevels),
            engine::JsonField("_onPlixPlixLevelPassed", &GameSessionSettingsJsonData::_onPlixPlixLevelPassed),
            engine::JsonField("_shownFirstTime", &GameSessionSettingsJsonData::_shownFirstTime),
            engine::JsonField("_amountBallsCollected", &GameSessionSettingsJsonData::_amountBallsCollected),
            engine::JsonField("_levelOfGiftReceived", &GameSessionSettingsJsonData::_levelOfGiftReceived));
    }
};

