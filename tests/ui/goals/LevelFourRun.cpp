/*
 * Starts level 4 directly and finds its goal panel, goal cells and free balls for the tests. The
 * lookups search the live scene, so a run must have been constructed first. A lookup that finds
 * nothing throws, because it returns a reference.
 */
#include "ui/goals/LevelFourRun.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/startup/DirectLevelLaunch.h"
#include "engine/scene/Objects.h"
#include "engine/ui/UILabel.h"
#include "field/NormalColoredBallObject.h"
#include "ui/goals/PanelGameplayGoal.h"
#include "ui/goals/PanelGameplayGoals.h"
#include "ui/widgets/InformationStateCounter.h"

namespace uitest {

LevelFourRun::LevelFourRun() {
    // The request has to come before the start, which acts on it; the half second lets the HUD be
    // built.
    DirectLevelLaunch::Request(4);
    run.Start();
    run.RunSeconds(0.5);
}

PanelGameplayGoals& LevelFourRun::Goals() {
    auto* goals = engine::FindObjectOfType<PanelGameplayGoals>();
    if (goals == nullptr) throw std::runtime_error("no goal panel is shown");
    return *goals;
}

PanelGameplayGoal& LevelFourRun::Cell(const std::string& goalId) {
    for (const auto& cell : Goals().Goals()) {
        // A cell's handle can be null, so that is checked before its ID is read.
        if (cell.Get() != nullptr && cell.Get()->ID() == goalId) return *cell.Get();
    }
    ADD_FAILURE() << "no goal cell for " << goalId;
    throw std::runtime_error("no goal cell for " + goalId);
}

NormalColoredBallObject& LevelFourRun::BallOnField(PrefabName kind) {
    for (NormalColoredBallObject* ball : engine::FindObjectsOfType<NormalColoredBallObject>()) {
        if (ball->GetObjectId() == kind && ball->IsActiveOnScene() && !ball->IsInUse()) return *ball;
    }
    ADD_FAILURE() << "no ball of kind " << PrefabNameToString(kind);
    throw std::runtime_error("no ball");
}

std::string LevelFourRun::CounterText(const PanelGameplayGoal& cell) {
    const auto* label = cell._stateCounter.Get()->GetGameObject().GetComponent<engine::UILabel>();
    // A counter without a label gives an empty string.
    return label != nullptr ? label->Text() : std::string();
}

}  // namespace uitest
