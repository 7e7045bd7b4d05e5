reefpop_bench(frame_bench ${CMAKE_CURRENT_LIST_DIR}/FrameBench.cpp)
reefpop_bench(event_raise_bench ${CMAKE_CURRENT_LIST_DIR}/EventRaiseBench.cpp)
reefpop_bench(render_bench ${CMAKE_CURRENT_LIST_DIR}/RenderBench.cpp)
reefpop_bench(physics_bench ${CMAKE_CURRENT_LIST_DIR}/PhysicsBench.cpp)
reefpop_bench(group_search_bench ${CMAKE_CURRENT_LIST_DIR}/GroupSearchBench.cpp)
reefpop_bench(game_frame_bench ${CMAKE_CURRENT_LIST_DIR}/GameFrameBench.cpp ${PROJECT_SOURCE_DIR}/tests/level/FieldRun.cpp
              ${PROJECT_SOURCE_DIR}/tests/level/LevelFixture.cpp)
reefpop_bench(game_render_bench ${CMAKE_CURRENT_LIST_DIR}/GameRenderBench.cpp)
reefpop_bench(level_parse_bench ${CMAKE_CURRENT_LIST_DIR}/LevelParseBench.cpp)
