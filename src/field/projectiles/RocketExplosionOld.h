#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class CircleCollider2D;
}

// The circular rocket burst that the rocket route sets off: it shows its effect at once and, 0.2 s after it
// starts, hits every free field object within its radius once and destroys itself in the same frame.
class RocketExplosionOld : public engine::Component {
public:
    // At most this many overlapping colliders are looked at.
    static constexpr int MaxColliders = 200;

    RocketExplosionOld() = default;
    RocketExplosionOld(const RocketExplosionOld&) = default;

    // Shows a copy of the effect where this object stands (the caller has placed it), at scale 2; the
    // position argument is not used.
    void LaunchExplosion(engine::Vector3 position);
    void Start() override;
    void Update() override;

    float ExplosionRadius() const { return _explosionRadius; }
    float SecondsLeft() const { return t; }

    // Editor-set.
    engine::Ref<engine::CircleCollider2D> BallColliderReference;  // not read
    engine::Ref<engine::GameObject> ExplosionEffect;
    engine::Vector3 positionExplosion{};  // not read

private:
    void Burst();

    float _explosionRadius = 0.0f;
    float _scale = 2.0f;
    float t = 0.2f;
};
