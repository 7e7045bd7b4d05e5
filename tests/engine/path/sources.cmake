list(APPEND ENGINE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SplineTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BezierPathTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VertexPathTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PathCreatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BezierSplineTest.cpp
)
