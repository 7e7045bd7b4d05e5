/*
 * Runs the program through the shell and gathers its exit code, JSON report and error lines into
 * one result. The command is assembled from separately quoted words, and the report and log go to
 * fixed names in the caller's directory, so runs at the same time need different directories.
 */
#include "WholeGameRun.h"

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace wholegame {

std::filesystem::path ProgramPath() {
    return REEFPOP_PROGRAM;
}

std::filesystem::path SourceDataDir() {
    return REEFPOP_SOURCE_DATA_DIR;
}

std::string ShellQuoted(const std::string& word) {
    std::string quoted = "'";
    // A single quote cannot be escaped inside single quotes, so the string is closed, an escaped
    // quote added and the string reopened: don't becomes 'don'\''t'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

ProgramRun RunProgramProcess(const std::filesystem::path& dir, const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment) {
    const std::filesystem::path report = dir / "report.json";
    const std::filesystem::path log = dir / "stderr.txt";
    std::string command = "env";
    for (const std::string& assignment : environment) command += " " + ShellQuoted(assignment);
    command += " " + ShellQuoted(ProgramPath().string());
    for (const std::string& argument : arguments) command += " " + ShellQuoted(argument);
    command += " --report " + ShellQuoted(report.string()) + " --data-dir " + ShellQuoted(dir.string()) +
               " --resources " + ShellQuoted(SourceDataDir().string()) + " >/dev/null 2>" +
               ShellQuoted(log.string());
    ProgramRun run;
    const int status = std::system(command.c_str());
    // Exit codes are 0 to 255, so -1 marks a status that was no normal exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Without exceptions, bad JSON yields a discarded value and a missing file leaves null;
    // is_object() is false for both.
    if (std::ifstream in(report); in) run.report = nlohmann::json::parse(in, nullptr, false);
    std::ifstream errors(log);
    for (std::string line; std::getline(errors, line);) {
        const bool sanitizer = line.find("ERROR: AddressSanitizer") != std::string::npos ||
                               line.find("ERROR: LeakSanitizer") != std::string::npos ||
                               line.find("runtime error:") != std::string::npos;
        if (line.rfind("[error]", 0) == 0 || sanitizer) run.errors += line + "\n";
    }
    return run;
}

}  // namespace wholegame
