list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EndGameObserverTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameObserverTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoalIconReceiversHolderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayableObjectSpawnerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectorObjectsAroundTargetTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TapDispatchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchSystemPlayableObjectTest.cpp
)

# The path follower.
include(${CMAKE_CURRENT_LIST_DIR}/path/sources.cmake)

# The game camera.
include(${CMAKE_CURRENT_LIST_DIR}/camera/sources.cmake)

# Hints.
include(${CMAKE_CURRENT_LIST_DIR}/hints/sources.cmake)

# Scenery.
include(${CMAKE_CURRENT_LIST_DIR}/scenery/sources.cmake)

# Flying coins and the rocket route.
include(${CMAKE_CURRENT_LIST_DIR}/coins/sources.cmake)
