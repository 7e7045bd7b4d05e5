#pragma once

#include <filesystem>

#include "app/progress/EvilPlayerProgressContainer.h"

namespace support {

// A returning player's progress: the terms accepted, full lives and this highest level.
EvilPlayerProgressContainer ReturningPlayer(int maxAvailableLevel);

// Writes the progress file into a data folder, where the game reads it at start-up.
void WriteProgress(const std::filesystem::path& dataDir, const EvilPlayerProgressContainer& progress);

}  // namespace support
