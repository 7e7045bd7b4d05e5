set(_app ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_app}/clock/DateTime.cpp
  ${_app}/clock/DeviceTimer.cpp
  ${_app}/clock/TimeTools.cpp
  ${_app}/holders/BallAnimationDataHolder.cpp
  ${_app}/holders/StageBackgroundHolder.cpp
  ${_app}/lives/LivesManager.cpp
  ${_app}/lives/WinStreakObserver.cpp
  ${_app}/lives/WinStreakState.cpp
  ${_app}/player/AccessorPlayerData.cpp
  ${_app}/player/AccessorPlayerDataBuffer.cpp
  ${_app}/player/PlayerData.cpp
  ${_app}/player/PlayerDataBuffer.cpp
  ${_app}/player/PlayerDataHandlers.cpp
  ${_app}/player/PlayerDataSingleton.cpp
  ${_app}/progress/PlayerDataSaveSys.cpp
  ${_app}/progress/PlayerProgressBinaryFormat.cpp
  ${_app}/score/AccessorScoreForObjectData.cpp
  ${_app}/score/ScoreForObjectDataSingleton.cpp
  ${_app}/score/ScoreForObjectsScriptObj.cpp
  ${_app}/score/ScoreJsonData.cpp
  ${_app}/settings/AccessorGameSessionSettings.cpp
  ${_app}/settings/GameSessionSettingsContainerScriptObj.cpp
  ${_app}/settings/GameSessionSettingsJsonData.cpp
  ${_app}/settings/GameSessionSettingsSingleton.cpp
  ${_app}/startup/StorageDriver.cpp
)
