set(_screens ${CMAKE_CURRENT_LIST_DIR})
list(APPEND CONTENT_SOURCES
  ${_screens}/CanvasGroupAlphaBinder.cpp
  ${_screens}/LayoutAnimations.cpp
  ${_screens}/PowerUpAnimations.cpp
  ${_screens}/PowerUpPanels.cpp
  ${_screens}/QuestionnaireScreen.cpp
  ${_screens}/ScreenParts.cpp
  ${_screens}/ScreensCanvases.cpp
  ${_screens}/StartUpPopUps.cpp
  ${_screens}/UserConsentAnswerButton.cpp
  ${_screens}/UserConsentPopUps.cpp
)

# The level-flow and shop pop-ups.
list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FlowPopUps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopPopUps.cpp
)

# The HUD and the in-game menu.
list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HudAnimations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudFlowScreens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudGameplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudGoalLists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudGoals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudParts.cpp
)

# The tutorials' screens.
list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TutorialAnimations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialScreens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldPinned.cpp
)

# The seasonal event's screens.
list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SeasonalAnimations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SeasonalScreens.cpp
)

# The main view's menu, level dots, gifts and win-streak bars.
list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuAnimations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuLevelDots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuPanels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuWinStreak.cpp
)
