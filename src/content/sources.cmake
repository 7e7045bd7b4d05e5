set(_content ${CMAKE_CURRENT_LIST_DIR})
list(APPEND CONTENT_SOURCES
  ${_content}/Content.cpp
  ${_content}/GameScene.cpp
  ${_content}/PlaceholderScene.cpp
  ${_content}/camera/CameraBuilder.cpp
  ${_content}/scenery/SceneryBuilder.cpp
  ${_content}/ProjectLayers.cpp
  ${_content}/templates/ArtPieces.cpp
  ${_content}/templates/BallAnimations.cpp
  ${_content}/templates/BoosterTemplates.cpp
  ${_content}/templates/ComposedTemplates.cpp
  ${_content}/templates/ContentTemplates.cpp
  ${_content}/templates/EffectTemplates.cpp
  ${_content}/templates/FieldTemplates.cpp
  ${_content}/templates/GoalIconTemplates.cpp
  ${_content}/templates/GroundTemplates.cpp
  ${_content}/templates/KindArtTable.cpp
  ${_content}/templates/PetTemplates.cpp
  ${_content}/templates/RopeTemplates.cpp
  ${_content}/templates/ObstacleTemplates.cpp
  ${_content}/templates/SceneryTemplates.cpp
  ${_content}/templates/ProjectileTemplates.cpp
  ${_content}/templates/TemplateSet.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/screens/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scenes/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tools/sources.cmake)
