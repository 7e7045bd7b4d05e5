set(_leveldots ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_leveldots}/AdditionalLayoutGift.cpp
  ${_leveldots}/DotLevelObject.cpp
  ${_leveldots}/DotPointLevelProgression.cpp
  ${_leveldots}/DotProgressionChestMap.cpp
  ${_leveldots}/DotProgressionGiftAnimation.cpp
  ${_leveldots}/GiftIconsHolder.cpp
  ${_leveldots}/GiftTimeIconsHolder.cpp
  ${_leveldots}/LayoutDotProgress.cpp
  ${_leveldots}/LayoutGift.cpp
  ${_leveldots}/MainMenuLevelManager.cpp
  ${_leveldots}/RefresherDotProgression.cpp
)
