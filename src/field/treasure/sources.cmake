list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Coral.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FanRotator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelfCollectingObjectAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Treasure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreasureDropDown.cpp
)
