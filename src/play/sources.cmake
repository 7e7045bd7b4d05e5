list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TouchSystemPlayableObject.cpp
)

# The path follower.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/path/Mover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/path/QelBezierFollower.cpp
  ${CMAKE_CURRENT_LIST_DIR}/path/QelSplineTransmitter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/path/SplineRouteLine.cpp
)
