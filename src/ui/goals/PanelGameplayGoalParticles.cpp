/*
 * A coroutine started with the object sees to its removal, so whoever spawns a burst needs no
 * handle on it; without a particle system the wait is 0 seconds.
 */
#include "ui/goals/PanelGameplayGoalParticles.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

void PanelGameplayGoalParticles::Start() {
    const engine::ParticleSystem* system = _particleSystem.Get();
    StartCoroutine(DestroyAfter(system != nullptr ? system->Settings().startLifetime.max : 0.0f));
}

engine::Routine PanelGameplayGoalParticles::DestroyAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    engine::Destroy(GetGameObject());
}
