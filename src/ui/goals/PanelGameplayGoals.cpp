/*
 * Turns the current level's goal ids into cells and counts them down to the win. Level-built
 * clears any old cells, makes one per id under the container and sets the counter to the number
 * made; each collected-goals event then lowers it. Disabling removes the cells first, then drops
 * both subscriptions.
 */
#include "ui/goals/PanelGameplayGoals.h"

#include <stdexcept>

#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPanels.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "ui/goals/PanelGameplayGoal.h"

void PanelGameplayGoals::OnEnable() {
    EventsHolderCommon::OnLevelBuilded.Subscribe(this, &PanelGameplayGoals::CreateGoals);
    EventsHolderPanels::OnCollectedGoals.Subscribe(this, &PanelGameplayGoals::CheckCollectedGoals);
}

void PanelGameplayGoals::OnDisable() {
    RemoveAllGoals();
    EventsHolderCommon::OnLevelBuilded.Unsubscribe(this, &PanelGameplayGoals::CreateGoals);
    EventsHolderPanels::OnCollectedGoals.Unsubscribe(this, &PanelGameplayGoals::CheckCollectedGoals);
}

void PanelGameplayGoals::CreateGoals() {
    // Level-built can come again while an earlier level's cells still stand, so they go first;
    // otherwise the count taken below would include them.
    RemoveAllGoals();
    engine::GameObject* container = _container.Get();
    engine::GameObject* cellTemplate = _goalTemplate.Get();
    if (container == nullptr || cellTemplate == nullptr)
        throw std::logic_error("The goal panel \"" + GetGameObject().Name() + "\" has no container or cell");
    const std::shared_ptr<LevelDataScripObj>& level = LevelStorage::Require().CurrentLevel();
    if (!level) throw std::logic_error("The goal panel has no current level");
    for (const std::string& id : level->GoalObjectId()) {
        engine::GameObject& cell = engine::Instantiate(*cellTemplate, &container->GetTransform());
        cell.SetActive(true);
        auto* goal = cell.GetComponent<PanelGameplayGoal>();
        if (goal == nullptr) throw std::logic_error("The goal cell template has no PanelGameplayGoal");
        goal->Initialization(id);
        _goals.emplace_back(goal);
    }
    _counterCollectedGoals = static_cast<int>(_goals.size());
}

void PanelGameplayGoals::CheckCollectedGoals() {
    // The test uses the value from before the decrement. With 2 goals the first event sees 2 and
    // the second sees 1, which raises the win; an event at 0 or below raises nothing, so the win
    // comes once per level.
    const int before = _counterCollectedGoals--;
    if (before == 1) EventsHolderPanels::ShowWinEvent();
}

void PanelGameplayGoals::RemoveAllGoals() {
    for (const engine::Ref<PanelGameplayGoal>& goal : _goals) {
        // A cell destroyed elsewhere leaves an empty ref, which is passed over.
        if (PanelGameplayGoal* live = goal.Get()) {
            // Out of the registry now, not at the end of the frame: the cell's goal is over.
            live->LeaveRegistry();
            engine::Destroy(live->GetGameObject());
        }
    }
    _goals.clear();
}
