set(_level ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_level}/LevelBankResources.cpp
  ${_level}/LevelData.cpp
  ${_level}/LevelDataScripObj.cpp
  ${_level}/LevelDataScripObjGeometry.cpp
  ${_level}/LevelDataScripObjReaders.cpp
  ${_level}/LevelJsonFile.cpp
  ${_level}/LevelPoint.cpp
  ${_level}/LevelSpline.cpp
  ${_level}/LevelStorage.cpp
  ${_level}/LevelValidator.cpp
  ${_level}/ObjectsStorage.cpp
  ${_level}/PlayableObjectPrefabHolder.cpp
  ${_level}/PlayableObjectTable.cpp
  ${_level}/PrefabHolder.cpp
  ${_level}/QelPlayableDataContainer.cpp
  ${_level}/SetToPrefabName.cpp
)
