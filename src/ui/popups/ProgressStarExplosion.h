#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The burst of a won star: shown by the star's clip, it hides itself once its particles have lived their
// longest start lifetime.
class ProgressStarExplosion : public engine::Component {
public:
    ProgressStarExplosion() = default;
    explicit ProgressStarExplosion(engine::ParticleSystem* particleSystem) : _particleSystem(particleSystem) {}

    void OnEnable() override;
    void Enable();
    void Disable();

private:
    engine::Routine HideAfterLifetime(float seconds);

    engine::Ref<engine::ParticleSystem> _particleSystem;
};
