/*
 * Shows the one row of goal slots that fits the inspected level.
 */
#include "ui/goals/LevelGoalsPopUpLayotPlay.h"

#include "level/LevelDataScripObj.h"
#include "ui/goals/GoalIcons.h"

void LevelGoalsPopUpLayotPlay::EnableGoalsContainer() {
    const size_t count = GoalIcons::InspectedLevel().GoalObjectId().size();
    // Zero is excluded because count - 1 would wrap around; three goals pick _rows[2].
    if (count == 0 || count > _rows.size()) return;
    if (GoalsContainer* row = _rows[count - 1].Get()) row->Enable();
}

void LevelGoalsPopUpLayotPlay::DisabledAllContainers() {
    for (const engine::Ref<GoalsContainer>& row : _rows) {
        if (GoalsContainer* live = row.Get()) live->Disable();
    }
}
