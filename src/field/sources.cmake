set(_field ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_field}/BallChained.cpp
  ${_field}/BallGroupSearch.cpp
  ${_field}/FieldObjectAbstract.cpp
  ${_field}/FieldTagData.cpp
  ${_field}/NormalColoredBallObject.cpp
)

include(${_field}/rope/sources.cmake)
include(${_field}/anchors/sources.cmake)
include(${_field}/dropdown/sources.cmake)
include(${_field}/pets/sources.cmake)
include(${_field}/obstacles/sources.cmake)
include(${_field}/treasure/sources.cmake)
include(${_field}/flower/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/boosters/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/paint/sources.cmake)

# Effect components.
list(APPEND GAME_SOURCES
  ${_field}/effects/CircleScaleEffect.cpp
  ${_field}/effects/ConditionToSelfDestory.cpp
  ${_field}/effects/ExplosionBehindCoinIcon.cpp
  ${_field}/effects/ObeliskCollectedKeyAnimEvents.cpp
  ${_field}/effects/ObeliskKeyAnimEvents.cpp
  ${_field}/effects/ObjectAnimDestroyer.cpp
  ${_field}/effects/ObjectAnimatorDestroyer.cpp
  ${_field}/effects/PandaAnimationController.cpp
  ${_field}/effects/TimedSelfDestroyer.cpp
)
