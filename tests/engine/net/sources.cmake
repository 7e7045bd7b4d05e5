# The loopback server of the HTTP tests is cpp-httplib; Debian builds it as a library.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# engine_tests is made after every folder has listed its files.
cmake_language(DEFER CALL target_link_libraries engine_tests PRIVATE PkgConfig::HTTPLIB)

list(APPEND ENGINE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/HttpClientTest.cpp
)
