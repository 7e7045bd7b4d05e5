include(${CMAKE_CURRENT_LIST_DIR}/widgets/sources.cmake)
