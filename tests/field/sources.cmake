list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BallGroupSearchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BallTapTest.cpp
)

# Effect components.
include(${CMAKE_CURRENT_LIST_DIR}/effects/sources.cmake)
