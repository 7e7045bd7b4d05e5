list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FieldLevels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FieldRun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelBuilderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelDataScripObjTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelDataTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelGeometryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelJsonFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelReadersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelScreenshotTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayableObjectPrefabHolderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PoolTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrefabHolderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShippedLevelsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageClearingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageTriggerTest.cpp
)
