list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DestructionEffectTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EffectComponentsTest.cpp
)
