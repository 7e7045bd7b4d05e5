#pragma once

#include "field/obstacles/ObstacleAbstract.h"

// A snail shell: one hit and it leaves as a collected goal. It does not feel its neighbours.
class SnailShell final : public ObstacleAbstract {
public:
    SnailShell() = default;
    SnailShell(const SnailShell&) = default;

    void Substitute(float delay) override;
    // Own kind, plain count, the level's limit for the kind.
    bool CheckPermissionToSpawn() override;
    void PlaySoundOfDestruction() override;
};
