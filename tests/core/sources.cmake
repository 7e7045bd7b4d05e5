list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BusCatalogueTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DelayTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileIOToolTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NamedEventTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrefabNameTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReadinessTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SingletonTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolsTest.cpp
)
