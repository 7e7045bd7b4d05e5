/*
 * Makes a uniquely named scratch folder and deletes it on destruction.
 */
#include "support/TempDir.h"

#include <atomic>
#include <random>
#include <string>
#include <system_error>

#include <unistd.h>

namespace support {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device device;
    // The process id separates test processes running side by side, the counter the folders within
    // one.
    std::string name = "reefpop-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                       std::to_string(device());
    _path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
    // The error-code overload keeps a failed removal from throwing inside the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace support
