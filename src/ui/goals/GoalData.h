#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// One goal entry of a goal list: the goal's icon and either the amount still to collect or, at 0, the
// finished look.
class GoalData : public engine::Component {
public:
    GoalData() = default;
    GoalData(engine::GameObject* container, engine::GameObject* amount, engine::GameObject* select)
        : _container(container), _amount(amount), _select(select) {}

    void Initialization(const std::string& goalId, int amount);
    void DefineState(int amount);

private:
    engine::Ref<engine::GameObject> _container;
    // Carries the GoalStateAmount.
    engine::Ref<engine::GameObject> _amount;
    engine::Ref<engine::GameObject> _select;
};
