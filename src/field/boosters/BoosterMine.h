#pragma once

#include <vector>

#include "field/boosters/FieldObjectBoosterAbstract.h"

// The mine: rays evenly spaced over the full turn from the booster's centre, as long as its radius. A mine
// never merges.
class BoosterMine final : public FieldObjectBoosterAbstract {
public:
    BoosterMine() = default;
    BoosterMine(const BoosterMine&) = default;

    // Creation: the base's, then the geometry of the size from the settings.
    void Awake() override;

    std::vector<BoosterRay> ExplosionRays() const override;
    float ExplosionReach() const override { return _rayLength; }

    // Read from the settings when the booster is created.
    float _rayLength = 0.0f;
    int _rayNum = 0;
};
