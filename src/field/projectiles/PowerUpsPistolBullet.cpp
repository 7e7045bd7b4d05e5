/*
 * Flies a bullet along a timed spline and settles the hit on arrival. Shot fixes the end point and
 * the flight time at launch, so a target that moves is not chased. DestroyTarget runs as the
 * follower's callback, strikes the target if it is still in play, and hands the bullet to the
 * spawner for removal whether or not anything was hit.
 */
#include "field/projectiles/PowerUpsPistolBullet.h"

#include "core/kinds/PrefabName.h"
#include "engine/path/Spline.h"
#include "engine/runtime/Debug.h"
#include "field/IFieldObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "play/PlayableObjectSpawner.h"

void PowerUpsPistolBullet::Shot(engine::Vector3 start, engine::GameObject& target) {
    GetTransform().SetPosition(start);
    _target = &target;
    const engine::Vector3 end = target.GetTransform().Position();
    // Flight time is distance over speed: 10 units at a speed of 20 take 0.5 s.
    const float time = engine::Vector2::Distance(start.XY(), end.XY()) / _speed;

    Qel::QelBezierFollower* follower = _follower.Get();
    if (follower == nullptr) {
        engine::Debug::LogError("PowerUpsPistolBullet: \"" + GetGameObject().Name() + "\" has no follower");
        // Without a follower there is no flight, so the hit is settled at once.
        DestroyTarget();
        return;
    }
    engine::Spline route = follower->GetCurrentSpline();
    // Both ends are set below, which takes two points; a shorter route is replaced by a straight
    // line.
    if (route.GetPointCount() < 2) {
        route.Clear();
        route.InsertPointAt(0, start);
        route.InsertPointAt(1, end);
    }
    route.SetPosition(0, start);
    route.SetPosition(route.GetPointCount() - 1, end);
    follower->LaunchTimeSingle(route, time, [this] { DestroyTarget(); });
}

void PowerUpsPistolBullet::DestroyTarget() {
    // The target may have left the field (or been parked and handed out again) during the flight: only an
    // object still on the field is hit.
    if (engine::GameObject* target = _target.Get()) {
        PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
        PoolManagerDataContainer* record =
            registry.GetPoolManagerDataContainerOfTypeByGameObjectIfExists(typeid(IFieldObject), target);
        IFieldObject* fieldObject = record != nullptr ? record->IFieldObject() : nullptr;
        if (fieldObject != nullptr && !fieldObject->IsInUse() && registry.CheckIfActiveOnScene(*target))
            fieldObject->ObjectHit(0.0f);
    }
    _target = nullptr;
    PlayableObjectSpawner::Require().RemoveFromScene(GetGameObject(), PrefabName::Bullet, PrefabName::Non,
                                                     0.0f);
}
