list(APPEND PROGRAM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AutoPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Program.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RunReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenTaps.cpp
)
