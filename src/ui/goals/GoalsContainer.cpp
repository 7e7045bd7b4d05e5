/*
 * Shows the slot row and hands each slot a goal id.
 */
#include "ui/goals/GoalsContainer.h"

#include "level/LevelDataScripObj.h"
#include "ui/goals/GoalIcons.h"

void GoalsContainer::Enable() {
    Element::Enable();
    SetGoals();
}

void GoalsContainer::SetGoals() {
    const std::vector<std::string>& ids = GoalIcons::InspectedLevel().GoalObjectId();
    // Stops at the shorter list, so surplus slots are not touched.
    for (size_t i = 0; i < _goals.size() && i < ids.size(); ++i) {
        if (Goal* slot = _goals[i].Get()) slot->SetGoal(ids[i]);
    }
}
