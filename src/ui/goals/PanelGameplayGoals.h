#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
class PanelGameplayGoal;

// The goal cells of the HUD and the win decision: on level-built one cell per goal of the current level, in
// the level's order; each collected-goals event counts one goal off, and the one that takes the count to 0
// raises show-win. Hear level-built after the icon registry does (enable the registry first), or the cells'
// registrations are lost.
class PanelGameplayGoals : public engine::Component {
public:
    PanelGameplayGoals() = default;
    // A copy takes the editor-set fields; its cells are its own to make.
    PanelGameplayGoals(const PanelGameplayGoals& other)
        : Component(other), _container(other._container), _goalTemplate(other._goalTemplate) {}

    void OnEnable() override;
    // Removes the cells and both subscriptions.
    void OnDisable() override;

    // On level-built: a new level's cells in place of any earlier ones, which no icon can reach any more.
    void CreateGoals();
    void CheckCollectedGoals();
    void RemoveAllGoals();

    int CounterCollectedGoals() const { return _counterCollectedGoals; }
    const std::vector<engine::Ref<PanelGameplayGoal>>& Goals() const { return _goals; }

    // Editor-set.
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::GameObject> _goalTemplate;

private:
    std::vector<engine::Ref<PanelGameplayGoal>> _goals;
    int _counterCollectedGoals = 0;
};
