#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/goals/GoalData.h"

// A goal list with amounts: built from the inspected level (its full amounts) or the current level (what
// is still to collect) each time it is enabled, and emptied when it is disabled.
class GoalsData : public engine::Component {
public:
    enum class DataTypes { InspectedLevel = 0, CurrentLevel = 1 };

    GoalsData() = default;
    GoalsData(engine::GameObject* container, engine::GameObject* goalData, DataTypes dataType)
        : _container(container), _goalData(goalData), _dataType(dataType) {}
    // A copy takes the editor-set fields; its list starts empty.
    GoalsData(const GoalsData& other)
        : Component(other),
          _container(other._container),
          _goalData(other._goalData),
          _dataType(other._dataType) {}

    void OnEnable() override { CreateGoals(); }
    void OnDisable() override { ResetGoalsData(); }

    void CreateGoals();
    void ResetGoalsData();
    std::vector<std::string> GetGoalObjectsId() const;
    int GetIndexGoalObject(const std::string& goalId) const;

    const std::vector<engine::Ref<GoalData>>& Entries() const { return _goalsData; }

private:
    int AmountOf(const std::string& goalId) const;

    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::GameObject> _goalData;
    DataTypes _dataType = DataTypes::InspectedLevel;
    std::vector<engine::Ref<GoalData>> _goalsData;
};
