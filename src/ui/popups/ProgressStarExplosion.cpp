/*
 * Each activation starts a coroutine that waits out the particle system's longest start lifetime
 * and then deactivates the object; a missing particle system gives a wait of zero.
 */
#include "ui/popups/ProgressStarExplosion.h"

#include "engine/scene/GameObject.h"

void ProgressStarExplosion::OnEnable() {
    auto* particles = _particleSystem.Get();
    StartCoroutine(HideAfterLifetime(particles != nullptr ? particles->Settings().startLifetime.max : 0.0f));
}

void ProgressStarExplosion::Enable() {
    GetGameObject().SetActive(true);
}

void ProgressStarExplosion::Disable() {
    GetGameObject().SetActive(false);
}

engine::Routine ProgressStarExplosion::HideAfterLifetime(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Disable();
}
