list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Spline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VertexPath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BezierPath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PathCreator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BezierPoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BezierSpline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BezierWalker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BezierWalkerWithTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BezierWalkerWithSpeed.cpp
)
