#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "ui/elements/Element.h"
#include "ui/goals/Goal.h"

// A fixed row of goal slots, filled with the inspected level's goals in order when it is shown.
class GoalsContainer : public Element {
public:
    GoalsContainer() = default;
    explicit GoalsContainer(std::vector<engine::Ref<Goal>> goals) : _goals(std::move(goals)) {}

    // Shows the row, then SetGoals.
    void Enable() override;
    void SetGoals();

    const std::vector<engine::Ref<Goal>>& Goals() const { return _goals; }

private:
    std::vector<engine::Ref<Goal>> _goals;
};
