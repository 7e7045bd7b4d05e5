#include "play/PlayableObjectSpawner.h"

#include "core/events/EventsHolderPlayableObject.h"
#include "engine/runtime/Debug.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"

engine::GameObject& PlayableObjectSpawner::SpawnOnScene(PrefabName objectId, engine::GameObject* parentObject,
                                                        std::span<engine::GameObject* const> childs) {
    return ObjectsStorage::RequireRegistry().AddOnScene(objectId, parentObject, childs);
}

void PlayableObjectSpawner::SpawnObjectInRandomPlaceOnScene(PrefabName objectId, std::type_index type,
                                                            float delay, engine::GameObject* parentObject,
                                                            std::span<engine::GameObject* const> childs) {
    std::vector<engine::Ref<engine::GameObject>> childRefs(childs.begin(), childs.end());
    StartCoroutine(SpawnAfter(objectId, type, delay, parentObject, std::move(childRefs)));
}

engine::Routine PlayableObjectSpawner::SpawnAfter(PrefabName objectId, std::type_index type, float delay,
                                                  engine::Ref<engine::GameObject> parent,
                                                  std::vector<engine::Ref<engine::GameObject>> childs) {
    co_await engine::WaitForSeconds(delay);
    std::vector<engine::GameObject*> children;
    for (const auto& child : childs) children.push_back(child.Get());
    SpawnInRandomPlace(objectId, type, parent.Get(), children);
}

void PlayableObjectSpawner::SpawnInRandomPlace(PrefabName objectId, std::type_index type,
                                               engine::GameObject* parent,
                                               std::span<engine::GameObject* const> childs) {
    PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    engine::GameObject& object = registry.AddOnScene(objectId, parent, childs);
    if (engine::GameObject* place = registry.GetRandomGameObjectOfCertainTypeFromScene(type))
        object.GetTransform().SetPosition(place->GetTransform().Position());
}

void PlayableObjectSpawner::RemoveFromScene(engine::GameObject& gameObjectToRemove, PrefabName objectId,
                                            PrefabName requestToSpawnId, float delay) {
    PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    registry.ChengeObjectSceneActiveStatus(gameObjectToRemove, false);
    if (objectId != PrefabName::Non)
        EventsHolderPlayableObject::PlayableObjectRemoved(&gameObjectToRemove, objectId);
    if (delay <= 0.0f) {
        registry.RemoveFromScene(gameObjectToRemove);
    } else {
        StartCoroutine(ParkAfter(&gameObjectToRemove, delay));
    }
    if (requestToSpawnId != PrefabName::Non) {
        engine::Debug::LogWarning("PlayableObjectSpawner: no replacement placed for " +
                                  PrefabNameToString(requestToSpawnId));
    }
}

engine::Routine PlayableObjectSpawner::ParkAfter(engine::Ref<engine::GameObject> object, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (engine::GameObject* live = object.Get()) ObjectsStorage::RequireRegistry().RemoveFromScene(*live);
}

void PlayableObjectSpawner::RemoveAllPlayablesFromScene() {
    ObjectsStorage::RequireRegistry().RemoveAllPlayablesFromScene();
}
