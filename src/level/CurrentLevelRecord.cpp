/*
 * Forwards each query to the held level when it is called. Nothing is cached here, so a change to
 * that level shows in the next answer.
 */
#include "level/CurrentLevelRecord.h"

#include "level/LevelDataScripObj.h"

int CurrentLevelRecord::LevelNum() const {
    return _level->LevelNum();
}

std::vector<std::string> CurrentLevelRecord::GoalObjectId() const {
    return _level->GoalObjectId();
}

std::vector<int> CurrentLevelRecord::GoalObjectAmount() const {
    return _level->GoalObjectAmount();
}

int CurrentLevelRecord::MovesToComplete() const {
    return _level->MovesToComplete();
}

int CurrentLevelRecord::GetFirstStage() const {
    return _level->GetFirstStage();
}
