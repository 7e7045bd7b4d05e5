set(_field ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_field}/BallGroupSearch.cpp
  ${_field}/FieldObjectAbstract.cpp
  ${_field}/FieldTagData.cpp
  ${_field}/NormalColoredBallObject.cpp
)

include(${_field}/rope/sources.cmake)
include(${_field}/anchors/sources.cmake)
include(${_field}/dropdown/sources.cmake)
include(${_field}/pets/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/boosters/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/paint/sources.cmake)
