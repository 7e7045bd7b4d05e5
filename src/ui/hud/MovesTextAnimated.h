#pragma once

#include "core/singleton/Singleton.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"

// The moves counter's flourish once bought moves have finished counting up: a particle burst and the
// animator's "Pulsation". The animator stays off between flourishes.
class MovesTextAnimated : public Singleton<MovesTextAnimated> {
public:
    static constexpr const char* PulsationTrigger = "Pulsation";

    MovesTextAnimated() = default;
    MovesTextAnimated(engine::ParticleSystem* particles, engine::Animator* animator)
        : _movesTextParticleEffect(particles), _animator(animator) {}

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // On finished-increased-moves-text.
    void OnMovesTextUpdated();
    // Bound to the end of the pulsation clip.
    void DeactivateAnimator();

private:
    engine::Ref<engine::ParticleSystem> _movesTextParticleEffect;
    engine::Ref<engine::Animator> _animator;
};
