# Flying coins and the rocket route.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Rout.cpp
)
