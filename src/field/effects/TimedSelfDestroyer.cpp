/*
 * Start asks the derived class for its length once, and the coroutine waits that long before it
 * calls DestroyNow.
 */
#include "field/effects/TimedSelfDestroyer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

void TimedSelfDestroyer::Start() {
    StartCoroutine(DestroyAfter(Lifetime()));
}

void TimedSelfDestroyer::DestroyNow() {
    engine::Destroy(GetGameObject());
}

engine::Routine TimedSelfDestroyer::DestroyAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    DestroyNow();
}
