/*
 * Walks the colliders along one explosion ray and records the field objects among them, either to
 * be destroyed or to be pushed. Cast claims what it will destroy while walking, so the order in
 * which rays are cast decides which ray gets an object. The recorded data is acted on later by the
 * caller.
 */
#include "field/boosters/BoosterRayCaster.h"

#include <typeinfo>
#include <vector>

#include "app/holders/StringStorage.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/GameObject.h"
#include "field/boosters/ObjectsToExplodeData.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"

namespace {

// Null when the registry has no field object for this game object, as for scenery; Cast skips
// those.
IFieldObject* FieldObjectOf(const engine::GameObject& object) {
    PoolManagerDataContainer* record =
        ObjectsStorage::RequireRegistry().GetPoolManagerDataContainerOfTypeByGameObjectIfExists(
            typeid(IFieldObject), &object);
    return record != nullptr ? record->IFieldObject() : nullptr;
}

engine::Vector2 Flat(const engine::Vector3& point) {
    return {point.x, point.y};
}

}  // namespace

void BoosterRayCaster::Cast(const BoosterRay& ray, int stopperLayer, ObjectsToExplodeData& data) {
    // The length is also the divisor of the push falloff below.
    if (ray.length <= 0.0f) return;
    // Nothing past the length is ever recorded, so the query stops there.
    const std::vector<engine::RaycastHit2D> hits =
        engine::Physics2D::RaycastAll(ray.origin, ray.direction, ray.length);
    const PlayableObjectPrefabHolder& catalogue = *ObjectsStorage::RequireCatalogue();
    // Once set, it stays set for the rest of this ray, so the walk depends on the hits coming in
    // order from the origin outwards.
    bool stopped = false;
    for (const engine::RaycastHit2D& hit : hits) {
        engine::Collider2D* collider = hit.Collider();
        engine::Transform* transform = hit.GetTransform();
        if (collider == nullptr || transform == nullptr) continue;
        engine::GameObject& object = transform->GetGameObject();
        float distance = 0.0f;
        bool explode = false;
        IFieldObject* fieldObject = nullptr;
        if (!stopped) {
            if (stopperLayer >= 0 && collider->GetGameObject().Layer() == stopperLayer) {
                stopped = true;
                continue;
            }
            distance = engine::Vector2::Distance(ray.origin, hit.Point());
            fieldObject = distance > ray.length ? nullptr : FieldObjectOf(object);
            if (fieldObject == nullptr || fieldObject->IsInUse()) continue;
            explode = fieldObject->ReactsToHit() &&
                      catalogue.CheckIfCanBeDestroyedByExplosion(fieldObject->GetObjectId());
            // The claim makes the next ray's IsInUse test skip this object, so it is not recorded
            // for destruction twice.
            if (explode) fieldObject->SetIsInUse(true);
        } else {
            // Behind a stopper the distance runs to the object's centre instead of the hit point,
            // so a large object may fall out of range here although the ray touched it.
            distance = engine::Vector2::Distance(ray.origin, Flat(object.GetTransform().Position()));
            fieldObject = distance > ray.length ? nullptr : FieldObjectOf(object);
            if (fieldObject == nullptr) continue;
        }
        const float share = distance / ray.length;
        // With length 4, force 10 and distance 2, the share is 0.5 and the push is 10 × (1 - 0.25)
        // = 7.5 along the ray.
        const engine::Vector2 push = ray.direction * (ray.force * (1.0f - share * share));
        data.AddRayCollisionData(*fieldObject, object, push, distance, explode);
    }
}

int BoosterRayCaster::ExplosionStopperLayer() {
    const StringStorage* storage = StringStorage::Instance();
    if (storage == nullptr || !storage->TagDataHolder()) return -1;
    return storage->TagDataHolder()->ExplosionStopperLayerId();
}
