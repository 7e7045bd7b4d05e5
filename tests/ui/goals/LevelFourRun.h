#pragma once

#include <string>

#include "content/GameRun.h"
#include "core/kinds/PrefabName.h"

class NormalColoredBallObject;
class PanelGameplayGoal;
class PanelGameplayGoals;

namespace uitest {

// Level 4 (purple 15, green 15) opened directly, its HUD built, before any tap.
class LevelFourRun {
public:
    LevelFourRun();

    // The HUD's goal panel, and its cell of a goal id (fails the test without one).
    static PanelGameplayGoals& Goals();
    static PanelGameplayGoal& Cell(const std::string& goalId);
    // A ball of that kind on the field, not claimed.
    static NormalColoredBallObject& BallOnField(PrefabName kind);
    // The counter's text of a cell.
    static std::string CounterText(const PanelGameplayGoal& cell);

    contenttest::GameRun run;
};

}  // namespace uitest
