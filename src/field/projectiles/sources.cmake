# Projectiles and ball movers of the power-ups.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BallDisplacementFromFan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FallObjectCatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowerUpAnimEffectDestroyer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowerUpsPistolBullet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RigidbodyUtilityCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RocketExplosion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RocketExplosionOld.cpp
)
