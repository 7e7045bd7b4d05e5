#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/goals/GoalInfo.h"

// A goal list of the current level, rebuilt each time it is enabled and emptied when it is disabled.
class GoalsInfo : public engine::Component {
public:
    GoalsInfo() = default;
    GoalsInfo(engine::GameObject* container, engine::GameObject* entry)
        : _container(container), _goalInfo(entry) {}
    // A copy takes the editor-set fields; its list starts empty.
    GoalsInfo(const GoalsInfo& other)
        : Component(other), _container(other._container), _goalInfo(other._goalInfo) {}

    void OnEnable() override { CreateGoals(); }
    void OnDisable() override { RemoveAllGoals(); }

    void CreateGoals();
    void RemoveAllGoals();

    const std::vector<engine::Ref<GoalInfo>>& Entries() const { return _goals; }

private:
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::GameObject> _goalInfo;
    std::vector<engine::Ref<GoalInfo>> _goals;
};
