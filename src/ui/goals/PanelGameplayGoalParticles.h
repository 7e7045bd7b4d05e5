#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The burst shown on a goal cell for each arrival: it removes itself once its particles have lived out.
class PanelGameplayGoalParticles : public engine::Component {
public:
    PanelGameplayGoalParticles() = default;
    explicit PanelGameplayGoalParticles(engine::ParticleSystem* particleSystem)
        : _particleSystem(particleSystem) {}

    // Destroys the object after the upper start lifetime of its particles (at once without a system).
    void Start() override;

    void SetParticleSystem(engine::ParticleSystem* particleSystem) { _particleSystem = particleSystem; }

private:
    engine::Routine DestroyAfter(float seconds);

    engine::Ref<engine::ParticleSystem> _particleSystem;
};
