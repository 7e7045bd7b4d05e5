set(_tools ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_tools}/OnPlixKelvoObjecsActivatedtSimulation.cpp
  ${_tools}/OnPlixPlixSimulation.cpp
  ${_tools}/OnPlixSimulationSubmit.cpp
)
list(APPEND GAME_SOURCES
  ${_tools}/BtnEvenetHolderLevelDownloadSrc.cpp
  ${_tools}/DecimalText.cpp
  ${_tools}/DownloadedLevelWriter.cpp
  ${_tools}/LevelDownloadSettings.cpp
  ${_tools}/LevelFilesUpdater.cpp
  ${_tools}/LevelUpdateListener.cpp
)
list(APPEND GAME_SOURCES
  ${_tools}/SettingsBallObject.cpp
  ${_tools}/SettingsEditor.cpp
  ${_tools}/SettingsExtraObject.cpp
  ${_tools}/SettingsGoalObject.cpp
  ${_tools}/SettingsRowAbstract.cpp
  ${_tools}/SettingsSaveLoadFile.cpp
)
list(APPEND GAME_SOURCES
  ${_tools}/DebugButtonsController.cpp
  ${_tools}/DebugFlagHolder.cpp
  ${_tools}/DebugLaunchLevel.cpp
  ${_tools}/DebugListener.cpp
  ${_tools}/FpsOutput.cpp
)
list(APPEND GAME_SOURCES
  ${_tools}/BtnOpenEditor.cpp
  ${_tools}/LevelEditorClickTransmitter.cpp
  ${_tools}/LevelEditorPointerCtrl.cpp
  ${_tools}/LevelEditorPointerCtrlStatic.cpp
  ${_tools}/LevelEditorPointerSprites.cpp
)
list(APPEND GAME_SOURCES
  ${_tools}/LevelEditorRectTransformTool.cpp
)
list(APPEND GAME_SOURCES
  ${_tools}/JsonTestSave.cpp
)
