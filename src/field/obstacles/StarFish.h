#pragma once

#include "field/obstacles/OneHitObstacleAbstract.h"

// A starfish: breaks when any coloured ball leaves the field next to it, or when hit, and leaves as a
// collected goal.
class StarFish final : public OneHitObstacleAbstract {
public:
    StarFish() = default;
    StarFish(const StarFish&) = default;

    void PlaySoundOfDestruction() override;

protected:
    bool HearsNeighbours() const override { return true; }
};
