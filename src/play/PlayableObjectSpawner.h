#pragma once

#include <span>
#include <typeindex>
#include <vector>

#include "core/kinds/PrefabName.h"
#include "core/singleton/Singleton.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Puts objects on the field and takes them off, through the registry of ObjectsStorage.
class PlayableObjectSpawner : public Singleton<PlayableObjectSpawner> {
public:
    PlayableObjectSpawner() = default;
    PlayableObjectSpawner(const PlayableObjectSpawner&) = default;

    // An object of the kind from the pool, linked to its parent and children, announced; its position and
    // body type are the caller's.
    engine::GameObject& SpawnOnScene(PrefabName objectId, engine::GameObject* parentObject = nullptr,
                                     std::span<engine::GameObject* const> childs = {});
    // After `delay` seconds, an object of the kind at the position of an object on the field with the
    // capability, drawn at that moment (where the pool left it when there is none).
    void SpawnObjectInRandomPlaceOnScene(PrefabName objectId, std::type_index type, float delay,
                                         engine::GameObject* parentObject = nullptr,
                                         std::span<engine::GameObject* const> childs = {});
    // Marks the object as off the field at once, raises the object-removed event for a kind other than Non,
    // and parks it after `delay` seconds (at once for no delay). A replacement request other than Non is
    // logged as a warning and not placed: replacements are placed by play control's spawn rectangles.
    void RemoveFromScene(engine::GameObject& gameObjectToRemove, PrefabName objectId,
                         PrefabName requestToSpawnId, float delay);
    // Parks every object on the field, the last handed out first; no event, no replacement.
    void RemoveAllPlayablesFromScene();

private:
    engine::Routine SpawnAfter(PrefabName objectId, std::type_index type, float delay,
                               engine::Ref<engine::GameObject> parent,
                               std::vector<engine::Ref<engine::GameObject>> childs);
    engine::Routine ParkAfter(engine::Ref<engine::GameObject> object, float delay);
    void SpawnInRandomPlace(PrefabName objectId, std::type_index type, engine::GameObject* parent,
                            std::span<engine::GameObject* const> childs);
};
