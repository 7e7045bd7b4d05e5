if(NOT TARGET PkgConfig::SDL2)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
endif()
if(NOT TARGET PkgConfig::SDL2_IMAGE)
  pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
endif()
if(NOT TARGET PkgConfig::SDL2_TTF)
  pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
endif()

list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraProjection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DrawList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DrawListPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IconPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScaledPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenQuad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RichText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SortingLayers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteShapeController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteShapeRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SurfaceRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Texture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowBackend.cpp
)
list(APPEND ENGINE_LIBS PkgConfig::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::SDL2_TTF)
