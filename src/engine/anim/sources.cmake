list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnimationCurve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationClip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipPlayhead.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorStateMachine.cpp
)
