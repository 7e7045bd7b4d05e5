find_package(nlohmann_json 3 REQUIRED)

set(_core ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_core}/events/HandlerBinding.cpp
  ${_core}/kinds/PrefabName.cpp
  ${_core}/kinds/PrefabNameHolder.cpp
  ${_core}/log/Log.cpp
  ${_core}/qel/EventHolder.cpp
  ${_core}/qel/QelInvoker.cpp
  ${_core}/qel/QelInvokerMethods.cpp
  ${_core}/qel/QelVarContainer.cpp
  ${_core}/singleton/IReadyToUse.cpp
  ${_core}/singleton/IReadyToUseExtention.cpp
  ${_core}/singleton/SingletonQuitFlags.cpp
  ${_core}/tools/CurveTools.cpp
  ${_core}/tools/DecorationRandom.cpp
  ${_core}/tools/DelayUtilities.cpp
  ${_core}/tools/DelayUtilitiesStatic.cpp
  ${_core}/tools/FileIOTool.cpp
  ${_core}/tools/MagicTools.cpp
  ${_core}/tools/RandomeGenerator.cpp
  ${_core}/tools/ToolStrings.cpp
  ${_core}/tools/TypeName.cpp
)
list(APPEND GAME_LIBS nlohmann_json::nlohmann_json)
