#pragma once

#include <memory>

#include "level/LevelJsonData.h"

class LevelDataScripObj;
class PlayableObjectPrefabHolder;

// Checks a level whole before anything changes: its counts stay within LevelLimits, its kind texts name kinds
// of the catalogue, and every value that the builder, the spawner and the camera will read is there and well
// formed (points, stage indices, tangent modes). The first fault throws LevelDataError naming its key.
class LevelValidator {
public:
    // The whole check of a parsed level, as a load makes it; nothing is stored.
    static void Validate(const LevelJsonData& level,
                         std::shared_ptr<const PlayableObjectPrefabHolder> catalogue);

    static void CheckLimits(const LevelJsonData::Level& level);
    // Asks the filled record every query that the level's build and play will ask.
    static void CheckReadable(const LevelDataScripObj& record);
};
