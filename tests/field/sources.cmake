list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BallGroupSearchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BallTapTest.cpp
)

# Projectiles and ball movers.
include(${CMAKE_CURRENT_LIST_DIR}/projectiles/sources.cmake)
