/*
 * Turns the command line, without the program name, into options; a parse error returns 2, help
 * returns 0, and otherwise RunProgram's result is the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "program/Program.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    ParseResult parsed = ParseProgramOptions(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "reefpop: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(ProgramUsage().c_str(), stdout);
        return 0;
    }
    return RunProgram(parsed.options);
}
