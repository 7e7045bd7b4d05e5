pkg_check_modules(LIBCURL REQUIRED IMPORTED_TARGET libcurl)
find_package(Threads REQUIRED)

list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HttpClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpOperation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpWorker.cpp
)
list(APPEND ENGINE_LIBS PkgConfig::LIBCURL Threads::Threads)
