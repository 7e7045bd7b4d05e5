#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "field/effects/TimedSelfDestroyer.h"

// The burst behind a flying coin: removes its object once the longest particle of its effect can have
// lived.
class ExplosionBehindCoinIcon : public TimedSelfDestroyer {
public:
    ExplosionBehindCoinIcon() = default;
    ExplosionBehindCoinIcon(const ExplosionBehindCoinIcon&) = default;

    void DestroyParticle();

    // Editor-set.
    engine::Ref<engine::ParticleSystem> _particleSystem;

protected:
    // The start lifetime's maximum; 0 without an effect.
    float Lifetime() const override;
    void DestroyNow() override { DestroyParticle(); }
};
