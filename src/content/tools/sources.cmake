list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DebugPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelDownloadMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelSettingsEditorScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolScenes.cpp
)
