list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Barrel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Ice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayeredObstacleAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObstacleAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OneHitObstacleAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PearlShell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SnailShell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpawnPermission.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StarFish.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Stone.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TigressObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Wood.cpp
)
