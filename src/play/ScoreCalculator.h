#pragma once

#include <span>

#include "core/kinds/PrefabName.h"

class PoolManagerDataContainer;

namespace engine {
class GameObject;
}

// The score formulas of field objects and power-ups, over the score table (a kind without an entry scores 0).
class ScoreCalculator {
public:
    // (multiplier × score of the kind) × amount in 32-bit floats, truncated toward zero; the multiplier is 1
    // without considerMultiplier.
    static int Calc(PrefabName objectId, int amount, bool considerMultiplier);
    // The sum of the records' kinds' scores; with useMultiplier, multiplier × sum truncated.
    static int CalcScore(std::span<PoolManagerDataContainer* const> records, bool useMultiplier);
    // The same over scene objects, through their registry records; an object the registry does not know adds
    // nothing (the registry logs it).
    static int CalcScore(std::span<engine::GameObject* const> objects, bool useMultiplier);

private:
    static int ApplyMultiplier(int sum, bool useMultiplier);
};
