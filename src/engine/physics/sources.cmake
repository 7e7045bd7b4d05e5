# 2D physics on Box2D 2.4.
find_package(box2d REQUIRED)

list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoxCollider2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CircleCollider2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Collider2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColliderShapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactPoint2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EdgeCollider2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HingeJoint2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Joint2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayerMask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Physics2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Physics2DSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PolygonCollider2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RaycastHit2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Rigidbody2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShapeTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpringJoint2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriggerTracker.cpp
)
list(APPEND ENGINE_LIBS box2d::box2d)
