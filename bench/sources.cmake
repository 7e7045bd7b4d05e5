reefpop_bench(frame_bench ${CMAKE_CURRENT_LIST_DIR}/FrameBench.cpp)
