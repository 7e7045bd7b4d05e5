list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StoreOfflineTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopPopUpsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelFlowPopUpsTest.cpp
)
