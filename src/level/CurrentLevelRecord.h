/*
 * Adapts the level data to the interface that player progress reads, sharing ownership of the
 * level and giving no way to change it.
 */
#pragma once

#include <memory>

#include "app/player/ICurrentLevelRecord.h"

class LevelDataScripObj;

// The level store's current-level record as the player's progress reads it.
class CurrentLevelRecord final : public ICurrentLevelRecord {
public:
    // The level must not be null, as the getters dereference it unchecked.
    explicit CurrentLevelRecord(std::shared_ptr<const LevelDataScripObj> level) : _level(std::move(level)) {}

    int LevelNum() const override;
    std::vector<std::string> GoalObjectId() const override;
    std::vector<int> GoalObjectAmount() const override;
    int MovesToComplete() const override;
    int GetFirstStage() const override;

private:
    std::shared_ptr<const LevelDataScripObj> _level;
};
