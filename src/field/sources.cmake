set(_field ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_field}/Anchor.cpp
  ${_field}/BallGroupSearch.cpp
  ${_field}/DropDownChecker.cpp
  ${_field}/FieldObjectAbstract.cpp
  ${_field}/NormalColoredBallObject.cpp
  ${_field}/PetLifebuoy.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/boosters/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/paint/sources.cmake)
