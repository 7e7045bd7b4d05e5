/*
 * Fills a goal entry with an icon, then picks its look from the amount.
 */
#include "ui/goals/GoalData.h"

#include <stdexcept>

#include "ui/goals/GoalIcons.h"
#include "ui/goals/GoalStateAmount.h"

void GoalData::Initialization(const std::string& goalId, int amount) {
    engine::GameObject* container = _container.Get();
    if (container == nullptr)
        throw std::logic_error("The goal entry \"" + GetGameObject().Name() + "\" has no icon place");
    GoalIcons::Create(goalId, container->GetTransform());
    DefineState(amount);
}

void GoalData::DefineState(int amount) {
    engine::GameObject* amountObject = _amount.Get();
    engine::GameObject* select = _select.Get();
    // Both are checked before either changes, so a miswired entry throws with its two looks
    // untouched.
    if (amountObject == nullptr || select == nullptr)
        throw std::logic_error("The goal entry \"" + GetGameObject().Name() + "\" misses a state");
    // An amount of 0 or less hides the number; 3 hides _select and writes "3". Each branch only
    // hides, so both objects have to be active beforehand.
    if (amount <= 0) {
        amountObject->SetActive(false);
        return;
    }
    select->SetActive(false);
    auto* text = amountObject->GetComponent<GoalStateAmount>();
    if (text == nullptr)
        throw std::logic_error("The goal entry \"" + GetGameObject().Name() + "\" has no amount label");
    text->SetText(std::to_string(amount));
}
