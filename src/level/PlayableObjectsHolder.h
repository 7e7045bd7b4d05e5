#pragma once

#include <map>
#include <memory>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/kinds/PrefabName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "level/PlayableObjectContainer.h"

namespace engine {
class Collider2D;
}

// The pool and registry of every object that has a kind. An object leaving the field is parked, inactive,
// under the parked parent object; the next request for its kind gets the longest-parked object of that kind
// back before a new one is made from the catalogue, and only parked objects beyond the pool limit are
// destroyed. The registry answers every question about live objects: entries by object, collider and
// capability (the fifteen types of PoolManagerDataContainer), counts, the n-th object of a capability, and
// kinds counted with their relatives. A data asset living for the whole run, reached through ObjectsStorage;
// main thread only.
//
// Lookups whose key is not registered throw std::out_of_range naming the key (the caller's operation ends
// there), except the two that answer null.
class PlayableObjectsHolder {
public:
    using ContainerPtr = std::shared_ptr<PlayableObjectContainer>;
    using ContainerList = std::vector<ContainerPtr>;
    static constexpr int DefaultPoolManagerSize = 1000;

    explicit PlayableObjectsHolder(int poolManagerSize = DefaultPoolManagerSize);

    // The asset's enabling: every list and map starts empty. Its disabling: not ready until the next
    // InsertHolderData.
    void OnEnable();
    void OnDisable() { _readyToUse = false; }

    bool ReadyToUse() const { return _readyToUse; }
    int PoolManagerSize() const { return _poolManagerSize; }

    // The parents of parked objects and of objects on the field; the level builder hands them over at the
    // start of every construction. Registered objects that were destroyed elsewhere (with their scene) are
    // forgotten here.
    void InsertHolderData(engine::GameObject& inGameInactiveHolder, engine::GameObject& inGameActiveHolder);

    // Hands out an object of the kind (the longest-parked one, or a new one from the catalogue), links the
    // parent and the children, raises the object-added event and returns the object; its position is the
    // caller's. The parent and children must be registered: otherwise it throws std::invalid_argument
    // naming them before any object is taken.
    engine::GameObject& AddOnScene(PrefabName objectId, engine::GameObject* parentObject = nullptr,
                                   std::span<engine::GameObject* const> childs = {});
    // Parks the object (links untouched), then trims the pool.
    void RemoveFromScene(engine::GameObject& objectToRemove);
    // Parks every object on the field, from the last handed out to the first; no trimming.
    void RemoveAllPlayablesFromScene();
    // At the end of a won level: empties the booster explosion queue, has every plain ball play its
    // destruction and stops the hints, and parks every booster. Other objects stay.
    void RemoveBallsAndBoosterAfterWin();
    // Sets only the entry's on-field flag.
    void ChengeObjectSceneActiveStatus(engine::GameObject& objectToChangeStatus, bool activeStatus);

    // Null, after logging the registered objects, for an object that is not registered.
    PoolManagerDataContainer* GetPoolManagerDataContainerContainer(
        const engine::GameObject& objectFromScene) const;
    PoolManagerDataContainer& GetPoolManagerDataContainerOfTypeByGameObject(
        std::type_index type, const engine::GameObject& keyObject) const;
    // Null when the capability or the object is not in the map.
    PoolManagerDataContainer* GetPoolManagerDataContainerOfTypeByGameObjectIfExists(
        std::type_index type, const engine::GameObject* keyObject) const;
    PoolManagerDataContainer& GetPoolManagerDataContainerByCollider(const engine::Collider2D& collider) const;
    engine::GameObject& GetDriverGameObject(const engine::Collider2D& collider) const;
    bool CheckIfColliderIsPlayableObject(const engine::Collider2D& collider) const;
    // False also for a type that is no capability type.
    bool CheckIfContainsInterface(const engine::GameObject& objectToCheck, std::type_index type) const;
    bool CheckIfActiveOnScene(const engine::GameObject& object) const;

    int GetObjectsAmountOfTypeByActiveState(std::type_index type, bool activeState) const;
    // Element id of the capability's list of handed-out (or parked) objects; throws std::out_of_range
    // outside 0 .. count - 1.
    PoolManagerDataContainer& GetPoolManagerDataContainerOfTypeByPositionIdActiveState(
        std::type_index type, int id, bool activeState) const;
    int GetObjectsAmountOfTypeAll(std::type_index type) const;
    PoolManagerDataContainer& GetPoolManagerDataContainerOfTypeByPositionIdAll(std::type_index type,
                                                                               int id) const;
    // A uniformly drawn handed-out object with the capability; null when there is none.
    engine::GameObject* GetRandomGameObjectOfCertainTypeFromScene(std::type_index type) const;

    // Objects on the field (handed out and not marked as leaving) of one of the kinds; with checkRelatives
    // also those whose direct child or any ancestor has one of the kinds.
    int ObjectAmountOnScene(PrefabName objectId, bool checkRelatives) const;
    int ObjectAmountOnScene(std::span<const PrefabName> objectId, bool checkRelatives) const;
    bool CheckForParentWithCertainId(const engine::GameObject& objectToCheck, PrefabName parentId) const;
    // The kind of the topmost ancestor; the object's own kind without a parent.
    PrefabName GetFirstParentId(const engine::GameObject& objectToCheck) const;

    static void PrintList(const ContainerList& list);

    // The two sides, in hand-out and in parking order.
    const ContainerList& ActiveObjects() const { return _activeObjectsList; }
    const ContainerList& InactiveObjects() const { return _inactiveObjectsList; }
    engine::GameObject* InGameActiveHolder() const { return _inGameActiveHolder.Get(); }
    engine::GameObject* InGameInactiveHolder() const { return _inGameInactiveHolder.Get(); }

private:
    using CapabilityLists = std::unordered_map<std::type_index, ContainerList>;

    ContainerPtr GetFreeObject(PrefabName objectId);
    ContainerPtr CreateNewPlayableObject(PrefabName objectId);
    void ChangePlayableActiveCollectionPresence(const ContainerPtr& container, bool activeCollection);
    void TrimPool();
    void DestroyObject(const ContainerPtr& container, bool destroyScene);
    void ForgetDestroyedObjects();
    const ContainerPtr& ContainerOf(const engine::GameObject& object) const;
    const ContainerPtr* FindContainer(const engine::GameObject& object) const;
    const ContainerList& ListOf(const CapabilityLists& lists, std::type_index type) const;
    // The object's ancestors through the parent links, nearest first, each once.
    static std::vector<ContainerPtr> Ancestors(const PlayableObjectContainer& container);

    int _poolManagerSize;
    bool _readyToUse = false;
    engine::Ref<engine::GameObject> _inGameInactiveHolder;
    engine::Ref<engine::GameObject> _inGameActiveHolder;
    ContainerList _inactiveObjectsList;
    ContainerList _activeObjectsList;
    CapabilityLists _dictionaryAllObjectsLits;
    CapabilityLists _dictionaryAllObjectsLitsActive;
    CapabilityLists _dictionaryAllObjectsLitsInactive;
    // Keyed by instance id, never reused, so a destroyed object's key cannot be taken by a new one.
    std::unordered_map<std::type_index, std::unordered_map<uint64_t, ContainerPtr>>
        _dictionaryAllObjectDictionaryByGameObject;
    std::map<uint64_t, ContainerPtr> _dictionaryAllObjectsByGameObjects;  // in creation order
    std::unordered_map<uint64_t, ContainerPtr> _dictionaryAllObjectsCollider;
};
