list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ServicesFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsModuleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SessionTrackerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsRecordsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdaptersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConsentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameTrackerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfigValuesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfflineConfigTest.cpp
)
