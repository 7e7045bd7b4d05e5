list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnimationCurve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationClip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipPlayhead.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorStateMachine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationBindings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipBinding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipMethods.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatedComponent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Animator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkeletalAnimation.cpp
)
