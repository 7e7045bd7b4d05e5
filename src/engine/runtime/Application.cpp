/*
 * Gives static access to the current runtime's quit state, options and folders. Nothing is stored
 * here: each call looks up the runtime, and folder paths left empty in its options are worked out
 * on first use and kept there.
 */
#include "engine/runtime/Application.h"

#include <cstdlib>
#include <system_error>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// An empty variable counts as unset. With only HOME=/home/me, product "Game" gives
// /home/me/.local/share/Game.
std::filesystem::path DefaultDataDir(const std::string& product) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / product;
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / product;
    }
    return std::filesystem::temp_directory_path() / product;
}

// The link names the running program, so the result does not depend on the working directory
// unless reading it fails.
std::filesystem::path ExecutableDir() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

void Application::Quit() { Runtime::Require().RequestQuit(); }
bool Application::IsQuitRequested() { return Runtime::Require().QuitRequested(); }
bool Application::IsQuitting() { return Runtime::Require().IsShuttingDown(); }
bool Application::IsFocused() { return !Runtime::Require().ApplicationPaused(); }

// The folder is created again on each call if it has gone. A failure is logged, not thrown, and
// the path is returned all the same, so callers must still handle failing file access. The
// reference points into the runtime's options.
const std::filesystem::path& Application::PersistentDataPath() {
    RuntimeOptions& options = Runtime::Require().MutableOptions();
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir(options.productName);
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) Debug::LogError("Cannot create the data folder " + options.dataDir.string() + ": " + error.message());
    return options.dataDir;
}

// Unlike the data folder, this one is not created.
const std::filesystem::path& Application::ResourcesPath() {
    RuntimeOptions& options = Runtime::Require().MutableOptions();
    if (options.resourcesDir.empty()) options.resourcesDir = ExecutableDir() / "data";
    return options.resourcesDir;
}

std::string Application::Platform() { return "Linux"; }
const std::string& Application::ProductName() { return Runtime::Require().Options().productName; }
const std::string& Application::Version() { return Runtime::Require().Options().version; }
int Application::TargetFrameRate() { return Runtime::Require().Options().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
    Runtime::Require().MutableOptions().targetFrameRate = framesPerSecond;
}

}  // namespace engine
