# The power-up buttons, badges, panels and effects.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MenuPowerUps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelPowerUpsButtonFanIcon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelPowerUpsButtonPistolIcon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelPowerUpsElementsPistol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelPowerUpsElementsRocket.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelPowerUpsElementsRockets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelPowerUpsHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowerUpsButtonsAbstract.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowerUpsInformationAbstract.cpp
)
