#pragma once

#include <span>
#include <vector>

#include "field/obstacles/ObstacleAbstract.h"

// A coloured ball held in a chain: a tap does nothing; a hit plays the chain's effect and frees the plain
// ball inside (its registry child, which asks for a chained ball again when it pops) at its place.
class BallChained final : public ObstacleAbstract {
public:
    BallChained() = default;
    BallChained(const BallChained&) = default;

    // The ball inside, at this place; the chain leaves asking for nothing.
    void Substitute(float delay) override;
    // The inner ball's last goal; the chained kinds counted with relatives once they, so counted, number
    // the amount still needed; the summed limit of the chained kinds.
    bool CheckPermissionToSpawn() override;
    void PlaySoundOfDestruction() override;
    // The level's allowed amounts of the kinds, summed.
    static int GetMaxAmountObjectOnScene(std::span<const PrefabName> kinds);

    // Editor-set: the chained kinds that count together; the plain ball inside.
    std::vector<PrefabName> _allStatesPrefabs;
    PrefabName _objectInChain = PrefabName::Non;

protected:
    void CopyNextState() override { _nextState = _objectInChain; }
};
