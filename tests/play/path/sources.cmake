list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/QelBezierFollowerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QelSplineTransmitterTest.cpp
)
