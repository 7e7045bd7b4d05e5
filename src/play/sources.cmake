list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EndGameObserver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldTapPassThrough.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameControlls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectPhysicsController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameObserver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayableObjectSpawner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayableObjectUpdater.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScoreCalculator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectorObjectsAroundTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchSystemPlayableObject.cpp
)

# The path follower.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/path/Mover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/path/QelBezierFollower.cpp
  ${CMAKE_CURRENT_LIST_DIR}/path/QelSplineTransmitter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/path/SplineRouteLine.cpp
)

# The game camera.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/camera/CameraKelvo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/camera/CamSizeLimitter.cpp
)

# Hints.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/hints/HintManager.cpp
)

# Scenery.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/scenery/BackgroundGameplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenery/GameSceneCloud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenery/GameSceneCloudSpawner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenery/GameSceneFlyingDecoration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenery/ScorePoints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenery/ScrollRender.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenery/SkyAnimation.cpp
)

# Flying coins and the rocket route.
include(${CMAKE_CURRENT_LIST_DIR}/coins/sources.cmake)
