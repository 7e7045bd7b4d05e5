set(_ui ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_ui}/canvases/BackgroundLayouts.cpp
  ${_ui}/canvases/CanvasBlocker.cpp
  ${_ui}/canvases/CanvasManagerAbstract.cpp
  ${_ui}/canvases/CanvasManagerLayoutsAdditional.cpp
  ${_ui}/canvases/CanvasManagerLayoutsPopUp.cpp
  ${_ui}/canvases/CanvasManagerPanels.cpp
  ${_ui}/canvases/CanvasManagerWithHiddenLayoutsAbstract.cpp
  ${_ui}/canvases/InitializerCanvasElementsAbstract.cpp
  ${_ui}/canvases/StoragesCanvas.cpp
  ${_ui}/elements/CanvasElementAbstract.cpp
  ${_ui}/elements/Element.cpp
  ${_ui}/elements/ShowParameter.cpp
  ${_ui}/layouts/AdditionalLayoutAbstract.cpp
  ${_ui}/layouts/AdditionalLayoutStore.cpp
  ${_ui}/layouts/ControllerAdditionalLayouts.cpp
  ${_ui}/layouts/ControllerAnimationShowHide.cpp
  ${_ui}/layouts/ControllerPopUpLayouts.cpp
  ${_ui}/layouts/HiddenLayoutAbstract.cpp
  ${_ui}/layouts/PopUpBackground.cpp
  ${_ui}/layouts/PopUpLayoutAbstract.cpp
  ${_ui}/layouts/PreviousLayoutAbstract.cpp
  ${_ui}/panels/PanelAbstract.cpp
  ${_ui}/panels/PanelBackgroundAlpha.cpp
  ${_ui}/panels/PanelClickableWithButton.cpp
  ${_ui}/panels/PanelParentPlaceAbstract.cpp
  ${_ui}/panels/PanelSceneGameAbstract.cpp
  ${_ui}/panels/PanelSceneMainAbstract.cpp
  ${_ui}/popups/PopUpLayoutGiftTime.cpp
  ${_ui}/popups/PopUpLayoutLevelGoals.cpp
  ${_ui}/popups/PopUpLayoutTerms.cpp
  ${_ui}/popups/PopUpLayoutWinStreak.cpp
)

# The widgets.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/widgets/BtnNState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/ButtonLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/ButtonMainMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/ButtonWithDownUpStates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/ButtonWithStatesAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/ButtonWithToggleStates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/CounterStatesController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/InformationStateCounter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/InteractableObjectScroller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/InteractableObjectScrollerAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/InteractableObjectScrollerEventsHolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/StatesToggleManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/TextCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/TextManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/TimerManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/ToggleAbstract.cpp
)

# The coin shop and the level-flow and buy pop-ups.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/store/StoreOffline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/PopUpLayoutBuyAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/PopUpLayoutBuyBoostersAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/PopUpLayoutBuyLives.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/PopUpLayoutBuyPowerUpsAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/PopUpLayoutLeave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/PopUpLayoutOutOfLevels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/PopUpLayoutUpdate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/PopUpLayoutOutOfMovesAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/PopUpLayoutOutOfMovesGoals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/PopUpLayoutOutOfMovesWinStreak.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/PopUpLayoutPlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/PopUpLayoutRetry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/PopUpLayoutWin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/PopUpLayoutWithBoostersManager.cpp
)
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/popups/BackLayoutWinEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/BoosterSelectionManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/ProgressStarExplosion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/ProgressStars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/ProsressStar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/ProsressStarState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/TitlePlayPopUpHeader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/popups/TitleScorePopUpHeader.cpp
)

# The goal-icon receiver registry.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/goals/GoalIconReceiversHolder.cpp
)

# The goal cells and the flying goal icons, and the goal lists of the pop-ups.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/goals/Goal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goals/GoalData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goals/GoalIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goals/GoalInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goals/GoalInfoAmount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goals/GoalStateAmount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goals/GoalsContainer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goals/GoalsData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goals/GoalsInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goals/LevelGoalsPopUpLayotPlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goals/GoalIconFlyingObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goals/GoalIconFlyingObjectAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goals/PanelGameplayGoal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goals/PanelGameplayGoalParticles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/goals/PanelGameplayGoals.cpp
)

# The HUD and the in-game menu.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/hud/CoinIcon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/CoinsAmount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/GameMenuContainer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/MenuGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/MovesTextAnimated.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/MovesTextOutput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelGameSceneMenuButtonAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelGameSceneMenuButtonLeave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelGameSceneMenuButtonMusic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelGameSceneMenuButtonSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelGameSceneMenuButtonSounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelGameSceneMenuButtonToggleAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelGameplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelGameplayMovesManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelGameplayMovesState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelGameplayScoreAmount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelGameplayScores.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelGameplayStarManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelMenuSceneGameControllerAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelMenuSceneGameHiddenBlocks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelTopGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hud/PanelTopUIManager.cpp
)

# The tutorials.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TutorialManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tutorial/AdditionalLayoutTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tutorial/AdditionalLayoutTutorialWithIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tutorial/DataTutorialInitialization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tutorial/TutorialAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tutorial/TutorialArrowStateAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tutorial/TutorialHandStateAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tutorial/TutorialIconsManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tutorial/TutorialPopupAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tutorial/TutorialSupport.cpp
)

# The seasonal event screen.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/seasonal/AdditionalLayoutChristmas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seasonal/AdditionalLayoutChristmasGiftBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seasonal/BallCristmasEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seasonal/ButtonChristmas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seasonal/ChristmasGiftBoxAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seasonal/ChristmasGiftBoxContainer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seasonal/ChristmasGiftBoxIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seasonal/ControllerAnimationShowHideChristmasGiftBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seasonal/PopUpLayoutChristmas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seasonal/SeasonalProgress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seasonal/TimerChristmas.cpp
)

# The main menu, the level dots with their gifts, and the win-streak bar.
include(${CMAKE_CURRENT_LIST_DIR}/menu/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/leveldots/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/winstreak/sources.cmake)

# The power-ups.
include(${CMAKE_CURRENT_LIST_DIR}/powerups/sources.cmake)
