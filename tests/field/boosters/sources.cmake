list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoosterArtTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoosterExplosionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoosterMergeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoosterQueueTest.cpp
)
