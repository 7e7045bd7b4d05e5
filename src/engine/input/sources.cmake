# Pointer input: scripted, and from SDL when its video runs.
if(NOT TARGET PkgConfig::SDL2)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
endif()

list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Cursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlInput.cpp
)
list(APPEND ENGINE_LIBS PkgConfig::SDL2)
