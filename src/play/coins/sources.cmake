# Flying coins and the rocket route.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnimationWithSpawnPlaces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationWithSpawnPlacesAndSplines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationWithSpawnPlacesAndSplinesForCoins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IntermediatePointOfSpline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointOfSpline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Rout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoutBezierFollow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SymbolBezierWalker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SymbolBezierWalkerCoin.cpp
)
