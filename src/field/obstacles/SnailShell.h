#pragma once

#include "field/obstacles/OneHitObstacleAbstract.h"

// A snail shell: one hit and it leaves as a collected goal. It does not feel its neighbours.
class SnailShell final : public OneHitObstacleAbstract {
public:
    SnailShell() = default;
    SnailShell(const SnailShell&) = default;

    void PlaySoundOfDestruction() override;
};
