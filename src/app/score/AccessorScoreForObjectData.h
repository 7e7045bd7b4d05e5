#pragma once

#include "core/kinds/PrefabName.h"

// The read facade of the score table; each call reaches the table anew through ScoreForObjectDataSingleton
// and throws while the holder has no table.
class AccessorScoreForObjectData {
public:
    static float ScoreMultiplier();
    static int ScorePerMove();
    // The score of one object of the kind; 0 for a kind without an entry.
    static int GetScoreForObject(PrefabName objectId);
};
