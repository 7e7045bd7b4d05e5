list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SeasonalEventTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SeasonalProgressTest.cpp
)
