#include "ui/goals/LevelGoalsPopUpLayotPlay.h"

#include "level/LevelDataScripObj.h"
#include "ui/goals/GoalIcons.h"

void LevelGoalsPopUpLayotPlay::EnableGoalsContainer() {
    GoalsContainer* row = nullptr;
    switch (GoalIcons::InspectedLevel().GoalObjectId().size()) {
        case 1:
            row = _one.Get();
            break;
        case 2:
            row = _two.Get();
            break;
        case 3:
            row = _three.Get();
            break;
        default:
            break;
    }
    if (row != nullptr) row->Enable();
}

void LevelGoalsPopUpLayotPlay::DisabledAllContainers() {
    for (const engine::Ref<GoalsContainer>& row : {_one, _two, _three}) {
        if (GoalsContainer* live = row.Get()) live->Disable();
    }
}
