list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DropDownChecker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DropDownGoalObject.cpp
)
