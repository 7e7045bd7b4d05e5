/*
 * Writes a goal's amount to its label, looking the label up on each call and throwing without it.
 */
#include "ui/goals/GoalStateAmount.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"

void GoalStateAmount::SetText(const std::string& text) {
    engine::UILabel* label = _text.Get();
    if (label == nullptr)
        throw std::logic_error("The goal amount \"" + GetGameObject().Name() + "\" has no label");
    label->SetText(text);
}
