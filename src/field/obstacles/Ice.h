#pragma once

#include <vector>

#include "field/obstacles/ObstacleAbstract.h"

// Ice around a coloured ball, three states thick: it thins when hit or when a ball of its own colour leaves
// the field next to it, and its last state frees the ball (its registry child) and leaves as a collected
// goal.
class Ice final : public ObstacleAbstract {
public:
    Ice() = default;
    Ice(const Ice&) = default;

    void Substitute(float delay) override;
    // The frozen ball's last goal; counted with relatives once the ice family, so counted, numbers the
    // amount still needed; the level's limit for the own kind.
    bool CheckPermissionToSpawn() override;
    void PlaySoundOfDestruction() override;

    // Editor-set: the three states of one colour, first state first; the ball inside; the next state, which
    // is the ball on the last state.
    std::vector<PrefabName> _allStatesPrefabs{PrefabName::Non, PrefabName::Non, PrefabName::Non};
    PrefabName _objectInIce = PrefabName::Non;
    PrefabName _iceNextState = PrefabName::Non;

protected:
    void CopyNextState() override { _nextState = _iceNextState; }
    bool HearsNeighbours() const override { return true; }
    bool BreaksOn(const PoolManagerDataContainer& removed, PrefabName kind) const override;
};
