list(APPEND ENGINE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CameraProjectionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CameraTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DrawListPlayerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LabelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineRendererTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderSystemTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderTargetTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RichTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteFactoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteShapeControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteShapeRendererTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextRendererTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowBackendTest.cpp
)
