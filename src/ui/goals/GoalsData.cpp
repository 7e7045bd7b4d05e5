/*
 * Builds a list of goal entries with amounts and tears it down again. CreateGoals clears the old
 * entries, copies the entry template once for each goal id of the chosen level, and gives each
 * copy its id and amount. _dataType selects both the level and the kind of amount, and _goalsData
 * records the entries that ResetGoalsData destroys.
 */
#include "ui/goals/GoalsData.h"

#include <algorithm>
#include <stdexcept>

#include "app/player/AccessorPlayerData.h"
#include "engine/scene/Objects.h"
#include "level/LevelDataScripObj.h"
#include "ui/goals/GoalIcons.h"

std::vector<std::string> GoalsData::GetGoalObjectsId() const {
    const LevelDataScripObj& level =
        _dataType == DataTypes::CurrentLevel ? GoalIcons::CurrentLevel() : GoalIcons::InspectedLevel();
    return level.GoalObjectId();
}

int GoalsData::GetIndexGoalObject(const std::string& goalId) const {
    const std::vector<std::string>& ids = GoalIcons::InspectedLevel().GoalObjectId();
    const auto found = std::find(ids.begin(), ids.end(), goalId);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

int GoalsData::AmountOf(const std::string& goalId) const {
    switch (_dataType) {
        case DataTypes::CurrentLevel:
            return AccessorPlayerData::GetAmountToCollect(goalId);
        case DataTypes::InspectedLevel:
            return GoalIcons::FullAmount(GoalIcons::InspectedLevel(), goalId);
    }
    // Reached only if _dataType holds a value outside the enumeration.
    return 0;
}

void GoalsData::CreateGoals() {
    // Comes first so that a repeated call replaces the list instead of doubling it.
    ResetGoalsData();
    engine::GameObject* container = _container.Get();
    engine::GameObject* entryTemplate = _goalData.Get();
    if (container == nullptr || entryTemplate == nullptr)
        throw std::logic_error("The goal list \"" + GetGameObject().Name() + "\" has no container or entry");
    // The ids come back as a copy, which the loop keeps alive until it ends.
    for (const std::string& id : GetGoalObjectsId()) {
        engine::GameObject& entry = engine::Instantiate(*entryTemplate, &container->GetTransform());
        entry.SetActive(true);
        auto* data = entry.GetComponent<GoalData>();
        if (data == nullptr) throw std::logic_error("The goal list's entry has no GoalData");
        data->Initialization(id, AmountOf(id));
        _goalsData.emplace_back(data);
    }
}

void GoalsData::ResetGoalsData() {
    for (const engine::Ref<GoalData>& entry : _goalsData) {
        // An entry already destroyed elsewhere, for instance together with its container, is
        // skipped.
        if (GoalData* live = entry.Get()) engine::Destroy(live->GetGameObject());
    }
    _goalsData.clear();
}
