set(_boosters ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_boosters}/BoosterCross.cpp
  ${_boosters}/BoosterMine.cpp
  ${_boosters}/BoosterRayCaster.cpp
  ${_boosters}/BoosterRow.cpp
  ${_boosters}/FieldObjectBoosterAbstract.cpp
  ${_boosters}/ObjectsToExplodeData.cpp
)
