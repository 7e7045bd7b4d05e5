# The configuration server's tests talk to a loopback cpp-httplib server (see tests/engine/net).
if(NOT TARGET PkgConfig::HTTPLIB)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
cmake_language(DEFER CALL target_link_libraries game_tests PRIVATE PkgConfig::HTTPLIB)

list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ServicesFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdaptersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsModuleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsRecordsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfigServerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfigValuesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConsentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameTrackerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfflineConfigTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SessionTrackerTest.cpp
)
