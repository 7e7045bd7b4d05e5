list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TutorialLayoutsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialSupportTest.cpp
)
