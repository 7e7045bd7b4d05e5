set(_paint ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_paint}/BottlePaint.cpp
  ${_paint}/PaintDrop.cpp
)
