list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/QuestionnaireTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolSceneRun.cpp
)
# The downloader's tests talk to a loopback cpp-httplib server (see tests/engine/net).
if(NOT TARGET PkgConfig::HTTPLIB)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DownloaderSceneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelDownloaderTest.cpp
)
list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SettingsEditorSceneTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsEditorTest.cpp
)
list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DebugToolsTest.cpp
)
list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LevelEditorScreensTest.cpp
)
list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ToolScreensTest.cpp
)
