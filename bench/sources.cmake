reefpop_bench(frame_bench ${CMAKE_CURRENT_LIST_DIR}/FrameBench.cpp)
reefpop_bench(event_raise_bench ${CMAKE_CURRENT_LIST_DIR}/EventRaiseBench.cpp)
reefpop_bench(render_bench ${CMAKE_CURRENT_LIST_DIR}/RenderBench.cpp)
reefpop_bench(physics_bench ${CMAKE_CURRENT_LIST_DIR}/PhysicsBench.cpp)
