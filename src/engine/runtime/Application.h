#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The application of the current runtime: quitting, pausing, its folders and its identity.
class Application {
public:
    // Asks the program to stop after the current frame; OnApplicationQuit reaches every component then.
    static void Quit();
    static bool IsQuitRequested();
    static bool IsQuitting();
    static bool IsFocused();

    // The player's files (created when missing).
    static const std::filesystem::path& PersistentDataPath();
    // The shipped text resources.
    static const std::filesystem::path& ResourcesPath();
    static std::string Platform();
    static const std::string& ProductName();
    static const std::string& Version();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
