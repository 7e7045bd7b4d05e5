list(APPEND PROGRAM_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AutoPlayerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputScriptTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelCasesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelWatchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramOptionsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenshotTest.cpp
)
