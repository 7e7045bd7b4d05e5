#pragma once

#include "field/obstacles/LayeredObstacleAbstract.h"

// A stone, broken layer by layer; it does not feel its neighbours.
class Stone final : public LayeredObstacleAbstract {
public:
    Stone() : LayeredObstacleAbstract({PrefabName::Stone, PrefabName::Stone2, PrefabName::Stone3}) {}
    Stone(const Stone&) = default;

    void PlaySoundOfDestruction() override;

    // Editor-set: the state that replaces this one; the first state on the last one.
    PrefabName _stoneNextState = PrefabName::Non;

protected:
    void CopyNextState() override { _nextState = _stoneNextState; }
};
