/*
 * Compares an object's height with the rim on request and has the spawner place a fallen one anew.
 */
#include "field/projectiles/FallObjectCatcher.h"

#include "engine/runtime/Debug.h"
#include "engine/scene/Transform.h"
#include "play/PlayableObjectSpawner.h"

void FallObjectCatcher::OnEnable() {
    _timer = 1.0f;
}

void FallObjectCatcher::VerifiPosition(engine::GameObject& object, bool /*isActive*/) {
    engine::GameObject* rim = _rimPoint.Get();
    if (rim == nullptr) {
        engine::Debug::LogError("FallObjectCatcher: \"" + GetGameObject().Name() + "\" has no rim point");
        return;
    }
    // An object exactly at the rim's height counts as fallen; without a rim point the method has
    // already logged and returned.
    if (object.GetTransform().Position().y <= rim->GetTransform().Position().y)
        PlayableObjectSpawner::Require().RespawnInSpawnRectangle(object, -1);
}

engine::Routine FallObjectCatcher::CheckCollisions() {
    co_await engine::WaitForEndOfFrame();
}
