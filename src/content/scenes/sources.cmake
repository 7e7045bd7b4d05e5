set(_scenes ${CMAKE_CURRENT_LIST_DIR})
list(APPEND CONTENT_SOURCES
  ${_scenes}/DataHolders.cpp
  ${_scenes}/FaderBuilder.cpp
  ${_scenes}/GameAssets.cpp
  ${_scenes}/GameView.cpp
  ${_scenes}/HomeScreenBuilder.cpp
  ${_scenes}/MainScene.cpp
  ${_scenes}/SingletonTemplates.cpp
  ${_scenes}/SoundClips.cpp
  ${_scenes}/SplashScene.cpp
)
