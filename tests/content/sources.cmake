list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BlastTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeadEndTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldInSightTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameRun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoalLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GreedyPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelWinTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewKindsPageTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainViewChecksTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlacedComponentsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowerUpsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressOnQuitTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptedWinTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartUpTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialLevelsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserConsentPopUpsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewSwitchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinStreakRunTest.cpp
)

# The main menu, the level dots and the win streak in the main view, and taps through the real screens.
list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TapRoutingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateOfferTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelDotsTest.cpp
)
