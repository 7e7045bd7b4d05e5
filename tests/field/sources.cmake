list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BallChainedTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BallGroupSearchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BallTapTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObstacleField.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlacedField.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/rope/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/anchors/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/dropdown/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pets/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/obstacles/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/treasure/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/flower/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/boosters/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/paint/sources.cmake)

# Effect components.
include(${CMAKE_CURRENT_LIST_DIR}/effects/sources.cmake)
