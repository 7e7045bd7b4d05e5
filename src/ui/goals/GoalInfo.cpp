/*
 * Fills a goal entry with its icon and finds a goal's position in the current level.
 */
#include "ui/goals/GoalInfo.h"

#include <algorithm>
#include <stdexcept>

#include "level/LevelDataScripObj.h"
#include "ui/goals/GoalIcons.h"

void GoalInfo::Initialization(const std::string& goalId) {
    engine::GameObject* container = _goalContainer.Get();
    // Checked before the icon is created, so a failure leaves no stray copy.
    if (container == nullptr)
        throw std::logic_error("The goal entry \"" + GetGameObject().Name() + "\" has no icon place");
    GoalIcons::Create(goalId, container->GetTransform());
}

int GoalInfo::GetGoalIndex(const std::string& goalId) {
    const std::vector<std::string>& ids = GoalIcons::CurrentLevel().GoalObjectId();
    const auto found = std::find(ids.begin(), ids.end(), goalId);
    // With ids {a, b}, b gives 1 and c gives -1.
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}
