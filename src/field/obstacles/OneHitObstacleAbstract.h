#pragma once

#include "field/obstacles/ObstacleAbstract.h"

// An obstacle that leaves at its first break as a collected goal, asking for its own kind, and may spawn
// while fewer than the level allows of its own kind stand on the field (and its goal needs more).
class OneHitObstacleAbstract : public ObstacleAbstract {
public:
    OneHitObstacleAbstract(const OneHitObstacleAbstract&) = default;

    // Collected with all its goal icons after the effect's delay.
    void Substitute(float delay) override;
    // Own kind, plain count, the level's limit for the kind.
    bool CheckPermissionToSpawn() override;

protected:
    OneHitObstacleAbstract() = default;
};
