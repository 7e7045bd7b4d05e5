#pragma once

#include <vector>

#include "field/boosters/FieldObjectBoosterAbstract.h"

// The cross booster: two bands of parallel rays through the booster, a horizontal one cast left and right
// over the explosion width and a vertical one cast up and down over the explosion height, both as wide as
// the band width.
class BoosterCross final : public FieldObjectBoosterAbstract {
public:
    BoosterCross() = default;
    BoosterCross(const BoosterCross&) = default;

    // Creation: the base's, then the geometry of the size from the settings.
    void Awake() override;

    std::vector<BoosterRay> ExplosionRays() const override;
    float ExplosionReach() const override;

    // Read from the settings when the booster is created.
    float _explosionHeight = 0.0f;
    float _explosionWidth = 0.0f;
    float _explosionWhide = 0.0f;  // the width of each band
    int _rayNum = 0;
};
