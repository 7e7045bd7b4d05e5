#pragma once

#include <vector>

#include "field/obstacles/ObstacleAbstract.h"

// A pearl shell, opened layer by layer by hits; its last state leaves the pearl, which collects itself. It
// never leaves as a goal of its own and does not feel its neighbours.
class PearlShell final : public ObstacleAbstract {
public:
    PearlShell() = default;
    PearlShell(const PearlShell&) = default;

    void Substitute(float delay) override;
    // The family's last state's last goal id; counted with relatives once the family, counted plainly,
    // numbers the amount still needed; the summed limit of the family.
    bool CheckPermissionToSpawn() override;
    void PlaySoundOfDestruction() override;

    // Editor-set: every shell state; the next state (the pearl after the last shell).
    std::vector<PrefabName> _allStatesPrefabs;
    PrefabName _shellNextState = PrefabName::Non;

protected:
    void CopyNextState() override { _nextState = _shellNextState; }
};
