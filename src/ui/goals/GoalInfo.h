#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// One goal entry of the current level, icon only.
class GoalInfo : public engine::Component {
public:
    GoalInfo() = default;
    explicit GoalInfo(engine::GameObject* goalContainer) : _goalContainer(goalContainer) {}
    GoalInfo(const GoalInfo&) = default;

    virtual void Initialization(const std::string& goalId);
    // The index of the id among the current level's goals; -1 when absent.
    static int GetGoalIndex(const std::string& goalId);

private:
    engine::Ref<engine::GameObject> _goalContainer;
};
