list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ScrollerHandOverTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StateButtonsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextCtrlTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimerManagerTest.cpp
)
