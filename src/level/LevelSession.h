#pragma once

#include <functional>
#include <vector>

// What the level side and play control read of the game settings and the player data. The settings and the
// player data install a reader at start-up (an empty reader uninstalls it); until then the settings'
// defaults and a fresh player answer.
struct LevelSession {
    // Game settings.
    float ClearePassedStageFromPlayableObjectsDelay = 0.7f;
    float BoosterSpawnDelay = 2.5f;
    float DelayBetweenBoosterSpawn = 0.15f;
    std::vector<int> LevelBeginTutorial{1, 2, 3};
    // Player data.
    bool SelectBoosterRow = false;
    bool SelectBoosterCross = false;
    bool SelectBoosterMine = false;
    int WinStreakCount = 0;
    int Stage = 0;

    static void SetSource(std::function<LevelSession()> source);
    // The installed reader's values, read anew on every call.
    static LevelSession Now();
};
