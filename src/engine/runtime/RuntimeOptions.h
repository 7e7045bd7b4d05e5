#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

struct RuntimeOptions {
    // Headless runs use a virtual clock that advances by frameTime each frame.
    bool headless = true;
    float frameTime = 1.0f / 60.0f;
    float fixedDeltaTime = 0.02f;
    // Longest frame the simulation accepts; a longer gap is treated as this long.
    float maximumDeltaTime = 1.0f / 3.0f;
    uint32_t seed = 5489u;
    std::filesystem::path dataDir;
    std::filesystem::path resourcesDir;
    std::string productName = "reefpop";
    std::string version = "0.1.0";
    int targetFrameRate = 60;
};

}  // namespace engine
