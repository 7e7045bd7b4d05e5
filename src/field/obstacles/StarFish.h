#pragma once

#include "field/obstacles/ObstacleAbstract.h"

// A starfish: breaks when any coloured ball leaves the field next to it, or when hit, and leaves as a
// collected goal.
class StarFish final : public ObstacleAbstract {
public:
    StarFish() = default;
    StarFish(const StarFish&) = default;

    void Substitute(float delay) override;
    // Own kind, plain count, the level's limit for the kind.
    bool CheckPermissionToSpawn() override;
    void PlaySoundOfDestruction() override;

protected:
    bool HearsNeighbours() const override { return true; }
};
