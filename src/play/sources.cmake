set(_play ${CMAKE_CURRENT_LIST_DIR})
list(APPEND GAME_SOURCES
  ${_play}/CameraKelvo.cpp
  ${_play}/PlayableObjectSpawner.cpp
  ${_play}/TouchSystemPlayableObject.cpp
)
