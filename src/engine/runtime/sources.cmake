list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Debug.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainThreadQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RandomSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoutineScheduler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Runtime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Time.cpp
)
# Device and screen facts keep their own list.
include(${CMAKE_CURRENT_LIST_DIR}/device.cmake OPTIONAL)
