#pragma once

#include <memory>

#include "level/LevelJsonData.h"

class LevelDataScripObj;
class PlayableObjectPrefabHolder;

// Checks a level whole before anything changes: its counts, coordinates, durations and ropes stay within
// LevelLimits, its kind texts name kinds of the catalogue, and every value that the builder, the spawner and
// the camera will read is there and well formed (points, stage indices, tangent modes). A level the game
// loads to play must also be playable (CheckPlayable): it has stages, each with a spawn rectangle, plain
// ball kinds to draw with a weight, and goals the catalogue knows. The first fault throws LevelDataError
// naming its key.
class LevelValidator {
public:
    // The check of a parsed level that every reader makes (playability aside); nothing is stored.
    static void Validate(const LevelJsonData& level,
                         std::shared_ptr<const PlayableObjectPrefabHolder> catalogue);

    static void CheckLimits(const LevelJsonData::Level& level);
    // Asks the filled record every query that the level's build and play will ask.
    static void CheckReadable(const LevelDataScripObj& record);
    // What the spawner, the camera and the goal cells need to run the level at all.
    static void CheckPlayable(const LevelDataScripObj& record);
};
