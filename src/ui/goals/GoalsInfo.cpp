/*
 * Builds the current level's goal entries from a template and removes them again, with _goals
 * recording what there is to remove.
 */
#include "ui/goals/GoalsInfo.h"

#include <stdexcept>

#include "engine/scene/Objects.h"
#include "level/LevelDataScripObj.h"
#include "ui/goals/GoalIcons.h"

void GoalsInfo::CreateGoals() {
    // Without this, calling CreateGoals twice would show each goal twice.
    RemoveAllGoals();
    engine::GameObject* container = _container.Get();
    engine::GameObject* entryTemplate = _goalInfo.Get();
    // Checked after the old entries are removed, so a list that throws here is already empty.
    if (container == nullptr || entryTemplate == nullptr)
        throw std::logic_error("The goal list \"" + GetGameObject().Name() + "\" has no container or entry");
    for (const std::string& id : GoalIcons::CurrentLevel().GoalObjectId()) {
        engine::GameObject& entry = engine::Instantiate(*entryTemplate, &container->GetTransform());
        entry.SetActive(true);
        auto* info = entry.GetComponent<GoalInfo>();
        if (info == nullptr) throw std::logic_error("The goal list's entry has no GoalInfo");
        info->Initialization(id);
        _goals.emplace_back(info);
    }
}

void GoalsInfo::RemoveAllGoals() {
    for (const engine::Ref<GoalInfo>& entry : _goals) {
        if (GoalInfo* live = entry.Get()) engine::Destroy(live->GetGameObject());
    }
    // Once cleared, a second call finds nothing to destroy.
    _goals.clear();
}
