/*
 * The base's countdown drives both methods: Lifetime once at the start for the wait, then
 * DestroyParticle, through DestroyNow, when it is over.
 */
#include "field/effects/ExplosionBehindCoinIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

float ExplosionBehindCoinIcon::Lifetime() const {
    const engine::ParticleSystem* particles = _particleSystem.Get();
    return particles != nullptr ? particles->Settings().startLifetime.max : 0.0f;
}

void ExplosionBehindCoinIcon::DestroyParticle() {
    engine::Destroy(GetGameObject());
}
