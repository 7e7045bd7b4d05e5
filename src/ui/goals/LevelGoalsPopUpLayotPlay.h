#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/goals/GoalsContainer.h"

// The play pop-up's goals: of its rows of slots, the one whose slot count matches the inspected level's goals
// (the first row holds one slot, the next two, and so on); a level with more goals than any row shows none.
class LevelGoalsPopUpLayotPlay : public engine::Component {
public:
    LevelGoalsPopUpLayotPlay() = default;
    explicit LevelGoalsPopUpLayotPlay(std::vector<engine::Ref<GoalsContainer>> rows)
        : _rows(std::move(rows)) {}

    void Awake() override { DisabledAllContainers(); }
    void OnEnable() override { EnableGoalsContainer(); }
    void OnDisable() override { DisabledAllContainers(); }

    void EnableGoalsContainer();
    void DisabledAllContainers();

private:
    std::vector<engine::Ref<GoalsContainer>> _rows;
};
