list(APPEND GAME_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ScreensFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayoutsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CanvasesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartUpPopUpsTest.cpp
)

# The widgets.
include(${CMAKE_CURRENT_LIST_DIR}/widgets/sources.cmake)

# The level-flow and shop pop-ups.
include(${CMAKE_CURRENT_LIST_DIR}/popups/sources.cmake)

# The goal cells and the flying goal icons.
include(${CMAKE_CURRENT_LIST_DIR}/goals/sources.cmake)

# The HUD and the in-game menu.
include(${CMAKE_CURRENT_LIST_DIR}/hud/sources.cmake OPTIONAL)

# The tutorials.
include(${CMAKE_CURRENT_LIST_DIR}/tutorial/sources.cmake)

# The seasonal event screen.
include(${CMAKE_CURRENT_LIST_DIR}/seasonal/sources.cmake)

# The win-streak bars.
include(${CMAKE_CURRENT_LIST_DIR}/winstreak/sources.cmake)
