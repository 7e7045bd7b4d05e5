#pragma once

#include <string>

#include "core/events/DelegatesHolder.h"
#include "core/events/RaiseOperation.h"
#include "ui/IGoalIconReceiver.h"

namespace engine {
class RectTransform;
}

// Start-up, a level's life cycle, the win and lose presentation, the main menu's level dots, the safe-area
// anchors and a few player-data changes.
struct EventsHolderCommon {
    // The payload of OnGoalIconReceiverRequest: a hearer that collects goal icons answers by calling it with
    // its goal id and itself.
    using GoalIconReceiverRegistration = DelegatesHolder::EventHandler<std::string, IGoalIconReceiver*>;

    REEFPOP_BUS_EVENT(OnGameSessionSettingsReady, GameSessionSettingsReady);
    REEFPOP_BUS_EVENT(OnPlayerDataReady, PlayerDataReady);
    REEFPOP_BUS_EVENT(OnScoreForObjectsDataReady, ScoreForObjectsDataReady);
    REEFPOP_BUS_EVENT(OnGoalIconReceiverRequest, GoalIconReceiverRequest,
                      GoalIconReceiverRegistration /*iGoalReceiver*/);
    REEFPOP_BUS_EVENT(OnLevelReadyToLaunch, LevelReadyToLaunch);
    REEFPOP_BUS_EVENT(OnPrepareLevelToLaunch, PrepareLevelToLaunch, int /*levelNum*/);
    REEFPOP_BUS_EVENT(OnLevelBuilded, LevelBuilded);
    REEFPOP_BUS_EVENT(OnOutOfMoves, OutOfMoves);
    REEFPOP_BUS_EVENT(OnLevelFinished, LevelFinished, bool /*userWon*/);
    REEFPOP_BUS_EVENT(OnGiftTimerTaken, GiftTimerTaken, bool /*state*/);
    REEFPOP_BUS_EVENT(OnLevelFinishedPopapLaunch, LevelFinishedPopupLaunch, bool /*userWon*/);
    REEFPOP_BUS_EVENT(OnCamSizeChanged, ChangeCamSize, engine::RectTransform* /*rectTransform*/);
    REEFPOP_BUS_EVENT(OnLoseWinStreak, LoseWinStreak);
    REEFPOP_BUS_EVENT(OnIncreaseMovesText, IncreaseMovesText);
    REEFPOP_BUS_EVENT(OnFinishedToIncreasedMovesText, FinishedToIncreasedMovesText);
    REEFPOP_BUS_EVENT(OnDefineDotProgress, DefineDotProgress);
    REEFPOP_BUS_EVENT(OnAnimationChestMapDotProgress, AnimationChestMapDotProgress);
    REEFPOP_BUS_EVENT(OnAnimationEndDotProgress, AnimationEndDotProgress);
    REEFPOP_BUS_EVENT(OnGetGiftRewardProgressionChest, GetGiftRewardProgressionChest);
    REEFPOP_BUS_EVENT(OnWinDotModeProgression, WinDotModeProgression);
    REEFPOP_BUS_EVENT(OnNormalDotModeProgression, NormalDotModeProgression);
    REEFPOP_BUS_EVENT(OnDefinedAnchors, DefinedAnchors);
    REEFPOP_BUS_EVENT(OnCanvasManagersInitialize, CanvasManagersInitialize);
    REEFPOP_BUS_EVENT(OnHideSplashScreen, HideSplashScreen);
    REEFPOP_BUS_EVENT(OnCheckIfNeedToLaunchRoundFirst, CheckIfNeedToLaunchRoundFirst);
    REEFPOP_BUS_EVENT(OnLaunchApplication, LaunchApplication);
    REEFPOP_BUS_EVENT(OnChangeShownFirstTime, ChangeShownFirstTime, bool /*state*/);
    REEFPOP_BUS_EVENT(OnChangeAmountBallsCollected, ChangeAmountBallsCollected, int /*value*/);
    REEFPOP_BUS_EVENT(OnChangeLevelOfGiftReceived, ChangeLevelOfGiftReceived, int /*value*/);
};
