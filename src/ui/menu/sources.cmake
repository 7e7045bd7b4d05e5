set(_menu ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_menu}/CanvasManagerLayoutsMenu.cpp
  ${_menu}/LayoutsMenuSlider.cpp
  ${_menu}/MenuLayout.cpp
  ${_menu}/MenuLayoutAbstract.cpp
  ${_menu}/MenuLayoutSettings.cpp
  ${_menu}/MenuManager.cpp
  ${_menu}/MenuPage.cpp
  ${_menu}/PanelCoins.cpp
  ${_menu}/PanelLives.cpp
  ${_menu}/PanelMainSceneMenuButtonAbstract.cpp
  ${_menu}/PanelMainSceneMenuButtonMap.cpp
  ${_menu}/PanelMainSceneMenuButtonMapLevelManager.cpp
  ${_menu}/PanelMenuSceneMain.cpp
  ${_menu}/StoreScrollManager.cpp
  ${_menu}/ToggleSettingsManagerAbstract.cpp
  ${_menu}/ToggleSettingsMusicManager.cpp
  ${_menu}/ToggleSettingsSoundManager.cpp
)
