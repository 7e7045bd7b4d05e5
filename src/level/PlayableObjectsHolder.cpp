/*
 * Moves pooled objects between the parked side and the field side and keeps the registry in step
 * with each move. AddOnScene gets its object from GetFreeObject, which reuses a parked one or has
 * CreateNewPlayableObject build and register one; RemoveFromScene parks it again and trims the
 * pool. Both directions pass through ChangePlayableActiveCollectionPresence, while DestroyObject
 * takes a single object out of the registry. InsertHolderData has to come before the first
 * creation, because new objects need both parent objects.
 */
#include "level/PlayableObjectsHolder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/events/EventsHolderPlayableObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Objects.h"
#include "field/boosters/FieldObjectBoosterAbstract.h"
#include "level/ObjectsStorage.h"
#include "level/PooledObjectReset.h"
#include "play/hints/HintManager.h"

namespace {

// Compares pointers, removes the first match and keeps the order of the rest, which the
// longest-parked rule depends on. A container that is not in the list is no error, so callers may
// erase without looking first.
void Erase(PlayableObjectsHolder::ContainerList& list, const PlayableObjectsHolder::ContainerPtr& container) {
    auto found = std::find(list.begin(), list.end(), container);
    if (found != list.end()) list.erase(found);
}

std::string NameOf(const engine::GameObject* object) {
    return object == nullptr ? std::string("(destroyed)") : "\"" + object->Name() + "\"";
}

}  // namespace

PlayableObjectsHolder::PlayableObjectsHolder(int poolManagerSize) : _poolManagerSize(poolManagerSize) {
    OnEnable();
}

// Besides emptying everything, this gives each supported capability an empty list and map. A count
// for a supported type without objects is then 0, while an unsupported type has no key and fails.
// The ready flag and the two parent objects are left as they are.
void PlayableObjectsHolder::OnEnable() {
    _inactiveObjectsList.clear();
    _activeObjectsList.clear();
    _dictionaryAllObjectsLits.clear();
    _dictionaryAllObjectsLitsActive.clear();
    _dictionaryAllObjectsLitsInactive.clear();
    _dictionaryAllObjectDictionaryByGameObject.clear();
    for (const std::type_index& type : PoolManagerDataContainer::AllSupportedTypeArray()) {
        _dictionaryAllObjectsLits[type];
        _dictionaryAllObjectsLitsActive[type];
        _dictionaryAllObjectsLitsInactive[type];
        _dictionaryAllObjectDictionaryByGameObject[type];
    }
    _dictionaryAllObjectsByGameObjects.clear();
    _dictionaryAllObjectsCollider.clear();
}

void PlayableObjectsHolder::InsertHolderData(engine::GameObject& inGameInactiveHolder,
                                             engine::GameObject& inGameActiveHolder) {
    _inGameInactiveHolder = &inGameInactiveHolder;
    _inGameActiveHolder = &inGameActiveHolder;
    _readyToUse = true;
    ForgetDestroyedObjects();
}

engine::GameObject& PlayableObjectsHolder::AddOnScene(PrefabName objectId, engine::GameObject* parentObject,
                                                      std::span<engine::GameObject* const> childs) {
    // Relatives are checked first, so a bad request leaves the field as it was.
    ContainerPtr parent;
    if (parentObject != nullptr) {
        const ContainerPtr* found = FindContainer(*parentObject);
        if (found == nullptr) {
            throw std::invalid_argument("AddOnScene(" + PrefabNameToString(objectId) +
                                        "): the parent object " + NameOf(parentObject) +
                                        " is not registered");
        }
        parent = *found;
    }
    ContainerList children;
    for (engine::GameObject* child : childs) {
        const ContainerPtr* found = child == nullptr ? nullptr : FindContainer(*child);
        if (found == nullptr) {
            throw std::invalid_argument("AddOnScene(" + PrefabNameToString(objectId) +
                                        "): the child object " + NameOf(child) + " is not registered");
        }
        children.push_back(*found);
    }

    ContainerPtr container = GetFreeObject(objectId);
    engine::GameObject& object = *container->PlayableGameObject();
    object.SetActive(true);
    container->DataContainer().ChangeActiveStatus(true);
    // Each link is stored at both ends, because Ancestors walks the parent links and
    // ObjectAmountOnScene also reads the child links.
    if (parent != nullptr) {
        container->AddLinkParent(parent);
        parent->AddLinkChild({container});
    }
    for (const ContainerPtr& child : children) {
        container->AddLinkChild({child});
        child->AddLinkParent(container);
    }
    // Raised last, so that listeners find the object active and its links in place.
    EventsHolderPlayableObject::PlayableObjectAddedOnScene(&object, objectId);
    return object;
}

PlayableObjectsHolder::ContainerPtr PlayableObjectsHolder::GetFreeObject(PrefabName objectId) {
    // Parking appends at the back, so the first match from the front is the longest-parked one:
    // with A1, B1, A2 parked in that order, a request for kind A gets A1. The list changes inside
    // the loop, which works only because the function returns straight after.
    for (size_t i = 0; i < _inactiveObjectsList.size(); ++i) {
        ContainerPtr container = _inactiveObjectsList[i];
        if (container->DataContainer().ObjectId() != objectId) continue;
        // What its last life changed on it goes; the new one starts as a fresh copy would.
        if (engine::GameObject* reused = container->PlayableGameObject()) {
            if (const engine::GameObject* prefab = ObjectsStorage::RequireCatalogue()->GetPrefab(objectId))
                PooledObjectReset::Restore(*reused, *prefab);
        }
        container->DataContainer().ChangeActiveStatus(true);
        ChangePlayableActiveCollectionPresence(container, true);
        // RemoveFromScene leaves links alone, so the parent of the last life is dropped here,
        // before AddOnScene links a new one.
        container->RemoveLinkParent();
        return container;
    }
    ContainerPtr created = CreateNewPlayableObject(objectId);
    ChangePlayableActiveCollectionPresence(created, true);
    return created;
}

// The parent objects and the template are checked before Instantiate, so a request they refuse
// adds nothing to the scene or the registry. The new container starts on the parked side;
// GetFreeObject then moves it to the field side.
PlayableObjectsHolder::ContainerPtr PlayableObjectsHolder::CreateNewPlayableObject(PrefabName objectId) {
    engine::GameObject* holder = _inGameInactiveHolder.Get();
    // The ready flag alone is not enough: a parent object can be destroyed with its scene while
    // the flag is still set.
    if (!_readyToUse || holder == nullptr || _inGameActiveHolder.Get() == nullptr) {
        throw std::logic_error("PlayableObjectsHolder: no parent objects for " +
                               PrefabNameToString(objectId) + " (the level builder hands them over)");
    }
    engine::GameObject* prefab = ObjectsStorage::RequireCatalogue()->GetPrefab(objectId);
    if (prefab == nullptr) {
        throw std::out_of_range("PlayableObjectsHolder: the catalogue has no field template for " +
                                PrefabNameToString(objectId));
    }
    engine::GameObject& object = engine::Instantiate(*prefab, &holder->GetTransform());
    auto container = std::make_shared<PlayableObjectContainer>(object, objectId);
    container->DataContainer().ChangeActiveStatus(true);
    ChangePlayableActiveCollectionPresence(container, false);

    const uint64_t id = object.GetInstanceID();
    // The same container is shared by all the maps and lists filled from here on. These entries
    // stay through parking and reuse; only DestroyObject or OnEnable removes them.
    _dictionaryAllObjectsByGameObjects.emplace(id, container);
    if (const auto& colliders = container->DataContainer().Colliders()) {
        for (const engine::Ref<engine::Collider2D>& collider : *colliders) {
            if (const engine::Collider2D* live = collider.Get())
                _dictionaryAllObjectsCollider.emplace(live->GetInstanceID(), container);
        }
    }
    for (const std::type_index& type : PoolManagerDataContainer::AllSupportedTypeArray()) {
        if (!container->DataContainer().CheckIfContains(type)) continue;
        _dictionaryAllObjectsLits[type].push_back(container);
        _dictionaryAllObjectDictionaryByGameObject[type].emplace(id, container);
    }
    return container;
}

// Appends to one side and erases from the other, in the overall list and in the list of each
// capability the object has, so every list is ordered by time of the move. With A, B parked and C
// on the field, handing out A leaves B parked and C, A on the field. Callers pass their own copy
// of the pointer: a reference to a list element would change under the erase.
void PlayableObjectsHolder::ChangePlayableActiveCollectionPresence(const ContainerPtr& container,
                                                                   bool activeCollection) {
    container->DataContainer().ChangeActiveStatus(activeCollection);
    engine::GameObject* holder = activeCollection ? _inGameActiveHolder.Get() : _inGameInactiveHolder.Get();
    container->SetHolder(holder == nullptr ? nullptr : &holder->GetTransform());
    Erase(activeCollection ? _inactiveObjectsList : _activeObjectsList, container);
    (activeCollection ? _activeObjectsList : _inactiveObjectsList).push_back(container);
    CapabilityLists& to =
        activeCollection ? _dictionaryAllObjectsLitsActive : _dictionaryAllObjectsLitsInactive;
    CapabilityLists& from =
        activeCollection ? _dictionaryAllObjectsLitsInactive : _dictionaryAllObjectsLitsActive;
    for (const std::type_index& type : PoolManagerDataContainer::AllSupportedTypeArray()) {
        if (!container->DataContainer().CheckIfContains(type)) continue;
        to[type].push_back(container);
        Erase(from[type], container);
    }
}

void PlayableObjectsHolder::RemoveFromScene(engine::GameObject& objectToRemove) {
    const ContainerPtr container = ContainerOf(objectToRemove);
    // A second park would list the object twice, and two later requests would share it.
    if (std::find(_inactiveObjectsList.begin(), _inactiveObjectsList.end(), container) !=
        _inactiveObjectsList.end()) {
        engine::Debug::LogError("PlayableObjectsHolder: " + NameOf(&objectToRemove) +
                                " is parked already; it is not parked again");
        return;
    }
    container->DataContainer().ChangeActiveStatus(false);
    ChangePlayableActiveCollectionPresence(container, false);
    // Trimming follows parking, so the object just parked counts too: with a limit of 1000,
    // parking the 1001st destroys the one parked first; with a limit of 0, the object itself goes.
    TrimPool();
}

void PlayableObjectsHolder::RemoveAllPlayablesFromScene() {
    // Ends because each pass takes the last element off the active list. The pool may exceed its
    // limit afterwards, until a later RemoveFromScene trims it.
    while (!_activeObjectsList.empty()) {
        const ContainerPtr container = _activeObjectsList.back();
        container->DataContainer().ChangeActiveStatus(false);
        ChangePlayableActiveCollectionPresence(container, false);
    }
}

void PlayableObjectsHolder::TrimPool() {
    while (static_cast<int>(_inactiveObjectsList.size()) > _poolManagerSize) {
        // The front is the longest-parked object. It is passed as a copy, because DestroyObject
        // erases from this list while still using its argument.
        DestroyObject(ContainerPtr(_inactiveObjectsList.front()), true);
    }
}

// Clears the registry first and destroys the scene object last. destroyScene is false for objects
// that are gone already, where only the registry entries are left to remove.
void PlayableObjectsHolder::DestroyObject(const ContainerPtr& container, bool destroyScene) {
    Erase(container->IsActiveOnScene() ? _activeObjectsList : _inactiveObjectsList, container);
    // An object marked as leaving is still on the active side; remove it from wherever it stands.
    Erase(_activeObjectsList, container);
    Erase(_inactiveObjectsList, container);
    // Searched by value, here and below: an object can have several collider keys, and a destroyed
    // object can no longer be asked for its ids.
    std::erase_if(_dictionaryAllObjectsByGameObjects,
                  [&](const auto& entry) { return entry.second == container; });
    std::erase_if(_dictionaryAllObjectsCollider,
                  [&](const auto& entry) { return entry.second == container; });
    for (const std::type_index& type : PoolManagerDataContainer::AllSupportedTypeArray()) {
        Erase(_dictionaryAllObjectsLits[type], container);
        Erase(_dictionaryAllObjectsLitsActive[type], container);
        Erase(_dictionaryAllObjectsLitsInactive[type], container);
        std::erase_if(_dictionaryAllObjectDictionaryByGameObject[type],
                      [&](const auto& entry) { return entry.second == container; });
    }
    // At once, so the parked parent's child count drops immediately.
    if (engine::GameObject* object = container->PlayableGameObject(); destroyScene && object != nullptr)
        engine::DestroyImmediate(*object);
}

void PlayableObjectsHolder::ForgetDestroyedObjects() {
    // Collected first, since DestroyObject erases from the map this loop walks.
    ContainerList gone;
    for (const auto& [id, container] : _dictionaryAllObjectsByGameObjects) {
        if (container->PlayableGameObject() == nullptr) gone.push_back(container);
    }
    for (const ContainerPtr& container : gone) DestroyObject(container, false);
}

// The object stays in its lists, so after a false here ObjectAmountOnScene skips it, while the
// capability counts still have it on the field side until it is parked.
void PlayableObjectsHolder::ChengeObjectSceneActiveStatus(engine::GameObject& objectToChangeStatus,
                                                          bool activeStatus) {
    ContainerOf(objectToChangeStatus)->DataContainer().SetIsActiveOnScene(activeStatus);
}

void PlayableObjectsHolder::RemoveBallsAndBoosterAfterWin() {
    FieldObjectBoosterAbstract::BoostersToExplode().clear();
    // A copy: parking boosters changes the list.
    const ContainerList active = _activeObjectsList;
    for (auto it = active.rbegin(); it != active.rend(); ++it) {
        engine::GameObject* object = (*it)->PlayableGameObject();
        if (object == nullptr) continue;
        PoolManagerDataContainer* entry = GetPoolManagerDataContainerContainer(*object);
        if (entry == nullptr) continue;
        if (entry->CheckIfContains(typeid(INormalColoredBallObject))) {
            if (::INormalColoredBallObject* ball = entry->INormalColoredBallObject())
                ball->ChangeAnimationNow(INormalColoredBallObject::AnimationType::Destruction, false);
            if (HintManager* hints = HintManager::Instance()) hints->StopCoroutine();
        }
        // Parks without trimming the pool. A plain ball that is no booster is not moved; it stays
        // on the field side with its animation started.
        if (entry->CheckIfContains(typeid(IBooster))) ChangePlayableActiveCollectionPresence(*it, false);
    }
}
