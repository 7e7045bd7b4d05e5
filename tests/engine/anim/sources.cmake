list(APPEND ENGINE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnimationCurveTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClipPlayheadTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorStateMachineTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkeletalAnimationTest.cpp
)
