list(APPEND ENGINE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CameraProjectionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderTargetTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RichTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteFactoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextRendererTest.cpp
)
