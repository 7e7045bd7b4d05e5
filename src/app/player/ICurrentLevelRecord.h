#pragma once

#include <string>
#include <vector>

// What the player's progress reads of the level being played; the level store's current-level record provides
// it (the player data's level reset, the win-streak count).
class ICurrentLevelRecord {
public:
    virtual ~ICurrentLevelRecord() = default;

    virtual int LevelNum() const = 0;
    // The level's goal ids and, index for index, the amount of each to collect.
    virtual std::vector<std::string> GoalObjectId() const = 0;
    virtual std::vector<int> GoalObjectAmount() const = 0;
    virtual int MovesToComplete() const = 0;
    virtual int GetFirstStage() const = 0;
};
