#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/goals/GoalsContainer.h"

// The play pop-up's goals: the row of one, two or three slots that matches the inspected level; a level with
// another number of goals shows none.
class LevelGoalsPopUpLayotPlay : public engine::Component {
public:
    LevelGoalsPopUpLayotPlay() = default;
    LevelGoalsPopUpLayotPlay(GoalsContainer* one, GoalsContainer* two, GoalsContainer* three)
        : _one(one), _two(two), _three(three) {}

    void Awake() override { DisabledAllContainers(); }
    void OnEnable() override { EnableGoalsContainer(); }
    void OnDisable() override { DisabledAllContainers(); }

    void EnableGoalsContainer();
    void DisabledAllContainers();

private:
    engine::Ref<GoalsContainer> _one;
    engine::Ref<GoalsContainer> _two;
    engine::Ref<GoalsContainer> _three;
};
