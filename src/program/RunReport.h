#pragma once

#include <filesystem>

#include "engine/io/JsonRecord.h"

namespace engine {
class Runtime;
}

// The state of play at the end of a run, for scripted checks: "view" ("main" or "game"), "level", "moves"
// (left), "score", "goals" ([{"id", "left"}]), "stage", "winStreak", "touchState", "objects" (kind name ->
// count on the field), "player" ({"coins", "lives", "maxAvailableLevel"}), "lives" (the player's, again at
// the top), "result" ("won", "lost" or "playing": how the run's last level ended), "lockedSeconds" (the
// longest stretch of the level with taps refused for no visible reason, see LevelWatch), "openLayouts"
// (names), "frames", "gameTime". Parts of the game that do not exist in the run (no player data yet, no
// field) leave their values at 0 or empty.
struct RunReport {
    static engine::JsonDocument Collect(engine::Runtime& runtime);
    // Replaces the file as a whole; throws std::runtime_error when it cannot be written.
    static void Write(const std::filesystem::path& file, const engine::JsonDocument& report);
};
