pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
find_package(nlohmann_json 3.10 REQUIRED)

list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyValueStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NrbfGraph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NrbfInt32List.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NrbfReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NrbfWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerPrefs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utf8.cpp
)
list(APPEND ENGINE_LIBS PkgConfig::SQLITE3 nlohmann_json::nlohmann_json)
