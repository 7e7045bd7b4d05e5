#pragma once

#include "core/singleton/Singleton.h"

// Counts won levels in a row from level WinStreakLevelPermission on (the player data caps the count) and
// brings the count back to 0 on a loss. Hears the level-finished event while enabled.
class WinStreakObserver : public Singleton<WinStreakObserver> {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LevelFinished(bool userWon);
};
