#pragma once

#include "program/ProgramOptions.h"

namespace engine {
class Runtime;
}

// Runs the game as the options say and returns the process's exit code.
int RunProgram(const ProgramOptions& options);

// True once the options' frame or time limit has been reached, or the auto-player is done.
bool ProgramLimitReached(const ProgramOptions& options, const engine::Runtime& runtime);
