list(APPEND SUPPORT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HeadlessHarness.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogCapture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReturningPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenTaps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TempDir.cpp
)
