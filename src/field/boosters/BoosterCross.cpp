/*
 * Turns the cross settings for the booster's size into explosion rays, which the base class casts
 * when the booster goes off. Awake has to fill the geometry first: with the default ray count of
 * zero, ExplosionRays returns nothing.
 */
#include "field/boosters/BoosterCross.h"

#include <algorithm>

#include "app/settings/AccessorGameSessionSettings.h"

void BoosterCross::Awake() {
    FieldObjectBoosterAbstract::Awake();
    _explosionHeight = SettingForSize(AccessorGameSessionSettings::BoosterCrossExplosionH());
    _explosionWidth = SettingForSize(AccessorGameSessionSettings::BoosterCrossExplosionW());
    _explosionWhide = SettingForSize(AccessorGameSessionSettings::BoosterCrossExplosionWhide());
    _rayNum = SettingForSize(AccessorGameSessionSettings::BoosterCrossRayNum());
    _force = SettingForSize(AccessorGameSessionSettings::BoosterCrossExplosionForce());
}

float BoosterCross::ExplosionReach() const {
    // The longer arm sets the scale for the base's delays, so both arms share one wave speed: with
    // height 2 and width 4, an object 2 above waits half the explosion time.
    return std::max(_explosionHeight, _explosionWidth);
}

std::vector<BoosterRay> BoosterCross::ExplosionRays() const {
    std::vector<BoosterRay> rays;
    if (_rayNum <= 0) return rays;
    const engine::Vector3 at = GetTransform().Position();
    const float n = static_cast<float>(_rayNum);
    // Puts each ray in the middle of its strip: band width 3 with 3 rays gives 1.5 - 0.5 = 1, so
    // the offsets run -1, 0, 1.
    const float first = _explosionWhide / 2.0f - _explosionWhide / (2.0f * n);
    for (int k = 0; k < _rayNum; ++k) {
        const float offset = -first + static_cast<float>(k) * _explosionWhide / n;
        const engine::Vector2 across{at.x, at.y + offset};
        const engine::Vector2 along{at.x + offset, at.y};
        rays.push_back({across, {-1.0f, 0.0f}, _explosionWidth, _force});
        rays.push_back({across, {1.0f, 0.0f}, _explosionWidth, _force});
        rays.push_back({along, {0.0f, 1.0f}, _explosionHeight, _force});
        rays.push_back({along, {0.0f, -1.0f}, _explosionHeight, _force});
    }
    return rays;
}
