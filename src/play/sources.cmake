list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CameraKelvo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EndGameObserver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameControlls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameObserver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayableObjectSpawner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayableObjectUpdater.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScoreCalculator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchSystemPlayableObject.cpp
)

# The path follower.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/path/Mover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/path/QelBezierFollower.cpp
  ${CMAKE_CURRENT_LIST_DIR}/path/QelSplineTransmitter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/path/SplineRouteLine.cpp
)
