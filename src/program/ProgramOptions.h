#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of the program.
struct ProgramOptions {
    bool headless = false;
    bool help = false;
    // Let the auto-player play the run's level through screen taps (see AutoPlayer).
    bool autoplay = false;
    std::optional<double> seconds;
    std::optional<uint64_t> frames;
    std::optional<uint32_t> seed;
    std::filesystem::path dataDir;
    std::filesystem::path resourcesDir;
    // Where to save the last frame as a PNG when the run ends; empty for none.
    std::filesystem::path screenshot;
    // Timed input for headless runs (see InputScript); empty for none.
    std::filesystem::path script;
    // Where to write the run's report (see RunReport) when the run ends; empty for none.
    std::filesystem::path report;
    // Also write the report every this many seconds of game time while the run goes on.
    std::optional<double> reportEvery;
    // A level to start in directly (the game view opens on it), for trying levels out.
    std::optional<int> level;
    // Empty: the game's first scene.
    std::string scene;
};

struct ParseResult {
    ProgramOptions options;
    // Empty on success; otherwise a message for the user.
    std::string error;
};

ParseResult ParseProgramOptions(const std::vector<std::string>& arguments);
std::string ProgramUsage();
