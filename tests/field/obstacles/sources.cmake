list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NeighbourReactionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObstacleBreakTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpawnPermissionTest.cpp
)
