list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ProgressRun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameSessionSettingsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScoreTableTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageDriverTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressFormatTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerDataBufferTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinStreakTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameClockTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataHoldersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioPlayersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenFittingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeScreenTest.cpp
)
