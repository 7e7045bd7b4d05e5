/*
 * Adds the number to a goal entry once the base class has placed the icon.
 */
#include "ui/goals/GoalInfoAmount.h"

#include <string>

#include "app/player/AccessorPlayerData.h"
#include "level/LevelDataScripObj.h"
#include "ui/goals/GoalIcons.h"

void GoalInfoAmount::Initialization(const std::string& goalId) {
    // Throws when the icon cannot be made, in which case the labels keep their old text.
    GoalInfo::Initialization(goalId);
    int amount = 0;
    switch (_typeAmount) {
        case TypesAmount::Remaining:
            amount = AccessorPlayerData::GetAmountToCollect(goalId);
            break;
        case TypesAmount::Full:
            amount = GoalIcons::FullAmount(GoalIcons::CurrentLevel(), goalId);
            break;
    }
    const std::string text = std::to_string(amount);
    // Border and main label together draw one number, so both get the same text; a missing one is
    // skipped.
    for (const engine::Ref<engine::UILabel>& label : {_textAmountBorder, _textAmountMain}) {
        if (engine::UILabel* live = label.Get()) live->SetText(text);
    }
}
