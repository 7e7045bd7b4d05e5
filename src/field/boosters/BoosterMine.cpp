/*
 * Builds the mine's explosion as a star of equal rays around its centre, using the radius, ray
 * count and force that Awake reads from the settings.
 */
#include "field/boosters/BoosterMine.h"

#include <cmath>
#include <numbers>

#include "app/settings/AccessorGameSessionSettings.h"

void BoosterMine::Awake() {
    FieldObjectBoosterAbstract::Awake();
    _rayLength = SettingForSize(AccessorGameSessionSettings::BoosterMineExplosionRadius());
    _rayNum = AccessorGameSessionSettings::BoosterMineRayNum();
    _force = SettingForSize(AccessorGameSessionSettings::BoosterMineExplosionForce());
}

std::vector<BoosterRay> BoosterMine::ExplosionRays() const {
    std::vector<BoosterRay> rays;
    // Also keeps the division below away from zero.
    if (_rayNum <= 0) return rays;
    const engine::Vector3 at = GetTransform().Position();
    // Eight rays give a step of a quarter pi. The loop ends one step short of the full turn, so
    // the ray at angle zero is not doubled.
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(_rayNum);
    for (int i = 0; i < _rayNum; ++i) {
        const float angle = static_cast<float>(i) * step;
        rays.push_back({{at.x, at.y}, {std::cos(angle), std::sin(angle)}, _rayLength, _force});
    }
    return rays;
}
