/*
 * Lays out the row booster's horizontal rays from the band height, ray length and ray count that
 * Awake reads for its size. The base class casts them when the booster explodes.
 */
#include "field/boosters/BoosterRow.h"

#include "app/settings/AccessorGameSessionSettings.h"

void BoosterRow::Awake() {
    FieldObjectBoosterAbstract::Awake();
    _rayLength = SettingForSize(AccessorGameSessionSettings::BoosterRowExplosionW());
    _explosionHeight = SettingForSize(AccessorGameSessionSettings::BoosterRowExplosionH());
    _rayNum = SettingForSize(AccessorGameSessionSettings::BoosterRowRayNum());
    _force = SettingForSize(AccessorGameSessionSettings::BoosterRowExplosionForce());
}

std::vector<BoosterRay> BoosterRow::ExplosionRays() const {
    std::vector<BoosterRay> rays;
    if (_rayNum <= 0) return rays;
    const engine::Vector3 at = GetTransform().Position();
    const float n = static_cast<float>(_rayNum);
    // The lowest ray sits half a strip above the band's bottom edge: at y 5 with height 2 and 4
    // rays, it starts at 4.25, followed by 4.75, 5.25 and 5.75.
    const float first = at.y - (_explosionHeight / 2.0f - _explosionHeight / (2.0f * n));
    for (int k = 0; k < _rayNum; ++k) {
        const engine::Vector2 origin{at.x, first + static_cast<float>(k) * _explosionHeight / n};
        rays.push_back({origin, {-1.0f, 0.0f}, _rayLength, _force});
        rays.push_back({origin, {1.0f, 0.0f}, _rayLength, _force});
    }
    return rays;
}
