list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlaceholderScene.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/screens/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tools/sources.cmake)
