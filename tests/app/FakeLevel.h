#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/player/ICurrentLevelRecord.h"
#include "app/player/IGoalIdCatalogue.h"

namespace apptest {

// The level being played, as the level store would describe it.
struct FakeLevel : ICurrentLevelRecord {
    int levelNum = 1;
    std::vector<std::string> goalIds;
    std::vector<int> goalAmounts;
    int moves = 25;
    int firstStage = 1;

    int LevelNum() const override { return levelNum; }
    std::vector<std::string> GoalObjectId() const override { return goalIds; }
    std::vector<int> GoalObjectAmount() const override { return goalAmounts; }
    int MovesToComplete() const override { return moves; }
    int GetFirstStage() const override { return firstStage; }
};

struct FakeCatalogue : IGoalIdCatalogue {
    std::map<PrefabName, std::vector<std::string>> goalIds;

    std::vector<std::string> GetStringGoalIdArray(PrefabName objectId) const override {
        const auto found = goalIds.find(objectId);
        // A kind without an entry gives an empty list, so tests fill in just the kinds they use.
        return found == goalIds.end() ? std::vector<std::string>{} : found->second;
    }
};

}  // namespace apptest
