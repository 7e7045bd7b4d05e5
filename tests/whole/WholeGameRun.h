#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wholegame {

// The real program, built beside the tests.
std::filesystem::path ProgramPath();
std::filesystem::path SourceDataDir();

// One run of the program as its own process, headless unless the environment says otherwise; its report and
// what it wrote to stderr.
struct ProgramRun {
    int exitCode = -1;
    nlohmann::json report;
    std::string errors;  // the lines logged at error level and the sanitizers' reports
};

// Runs the program with the arguments plus "--report" and "--data-dir" in `dir`, with the environment
// assignments ("NAME=value") in front.
ProgramRun RunProgramProcess(const std::filesystem::path& dir, const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment = {});

// A word quoted for the shell.
std::string ShellQuoted(const std::string& word);

}  // namespace wholegame
