list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TouchSystemPlayableObjectTest.cpp
)

# The path follower.
include(${CMAKE_CURRENT_LIST_DIR}/path/sources.cmake)
