#pragma once

#include <span>
#include <vector>

#include "field/obstacles/ObstacleAbstract.h"
#include "field/treasure/TreasureFamily.h"

// A treasure chest opened layer by layer by hits: the closed chest becomes one of its editor-set second
// states, drawn at random, silently; every later layer sounds and becomes its next state, the last one a
// treasure item. A layer never counts as a goal itself.
class Treasure final : public ObstacleAbstract {
public:
    Treasure() = default;
    Treasure(const Treasure&) = default;

    void Substitute(float delay) override;
    // The family's last state's last goal id; counted with relatives once the family, counted plainly,
    // numbers the amount still needed; the summed limit of the family. Always logs its counts.
    bool CheckPermissionToSpawn() override;
    void PlaySoundOfDestruction() override;
    static int GetMaxAmountObjectOnScene(std::span<const PrefabName> kinds);

    // Editor-set.
    std::vector<PrefabName> _allStatesPrefabs = TreasureFamily();
    PrefabName _treasureNextState = PrefabName::Non;
    std::vector<PrefabName> _treasureRandomNextState;

protected:
    void CopyNextState() override { _nextState = _treasureNextState; }
};
