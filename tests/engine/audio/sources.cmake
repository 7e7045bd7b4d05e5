list(APPEND ENGINE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AudioBackendTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSynthTest.cpp
)
