if(NOT TARGET PkgConfig::SDL2)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
endif()

list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlatformState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QualitySettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlSubsystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.cpp
)
list(APPEND ENGINE_LIBS PkgConfig::SDL2)
