set(_tools ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_tools}/OnPlixKelvoObjecsActivatedtSimulation.cpp
  ${_tools}/OnPlixPlixSimulation.cpp
  ${_tools}/OnPlixSimulationSubmit.cpp
)
