set(_winstreak ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_winstreak}/PopUpLayoutButtonWinStreak.cpp
  ${_winstreak}/PopUpLayoutWithPanelWinStreak.cpp
  ${_winstreak}/PopUpWinStreakManager.cpp
  ${_winstreak}/WinStreakBar.cpp
  ${_winstreak}/WinStreakCheckPoint.cpp
  ${_winstreak}/WinStreakFlag.cpp
  ${_winstreak}/WinStreakFlags.cpp
  ${_winstreak}/WinStreakIndicatorAbstract.cpp
  ${_winstreak}/WinStreakIndicatorProgress.cpp
  ${_winstreak}/WinStreakIndicatorRegress.cpp
  ${_winstreak}/WinStreakPoint.cpp
)
