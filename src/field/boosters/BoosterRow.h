#pragma once

#include <vector>

#include "field/boosters/FieldObjectBoosterAbstract.h"

// The row booster: a band of parallel horizontal rays, centred on the booster, each at the middle of its
// strip, cast to the left and to the right.
class BoosterRow final : public FieldObjectBoosterAbstract {
public:
    BoosterRow() = default;
    BoosterRow(const BoosterRow&) = default;

    // Creation: the base's, then the geometry of the size from the settings.
    void Awake() override;

    std::vector<BoosterRay> ExplosionRays() const override;
    float ExplosionReach() const override { return _rayLength; }

    // Read from the settings when the booster is created.
    float _rayLength = 0.0f;
    float _explosionHeight = 0.0f;
    int _rayNum = 0;
};
