/*
 * Keeps one icon per slot: SetGoal removes the previous icon before it creates and remembers the
 * next.
 */
#include "ui/goals/Goal.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "ui/goals/GoalIcons.h"

void Goal::SetGoal(const std::string& goalId) {
    RemoveGoal();
    _goal = &GoalIcons::Create(goalId, GetTransform());
}

void Goal::RemoveGoal() {
    if (engine::GameObject* icon = _goal.Get()) engine::Destroy(*icon);
    _goal = nullptr;
}
