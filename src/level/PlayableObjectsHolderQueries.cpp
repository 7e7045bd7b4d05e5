/*
 * Answers questions about the registry without changing it. Lookups by object go through
 * FindContainer, which answers null, or ContainerOf, which throws; lookups by capability use
 * ListOf or the per-capability map, and those by collider a map of their own. Parked objects are
 * found like those on the field unless a query picks one side. Questions about relatives follow
 * the parent links through Ancestors.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "core/tools/RandomeGenerator.h"
#include "core/tools/TypeName.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Debug.h"
#include "level/PlayableObjectsHolder.h"

namespace {

std::out_of_range NotRegistered(const std::string& what) {
    return std::out_of_range("PlayableObjectsHolder: " + what + " is not registered");
}

std::string ObjectName(const engine::GameObject& object) {
    return "the object \"" + object.Name() + "\"";
}

}  // namespace

// Points into the registry's map. Adding other objects leaves the pointer valid, since std::map
// nodes do not move; erasing this object's entry ends it.
const PlayableObjectsHolder::ContainerPtr* PlayableObjectsHolder::FindContainer(
    const engine::GameObject& object) const {
    auto found = _dictionaryAllObjectsByGameObjects.find(object.GetInstanceID());
    return found == _dictionaryAllObjectsByGameObjects.end() ? nullptr : &found->second;
}

// The reference lives as long as the object's registry entry, so a caller that may cause the entry
// to be erased takes a copy first, as RemoveFromScene does.
const PlayableObjectsHolder::ContainerPtr& PlayableObjectsHolder::ContainerOf(
    const engine::GameObject& object) const {
    const ContainerPtr* found = FindContainer(object);
    if (found == nullptr) throw NotRegistered(ObjectName(object));
    return *found;
}

// OnEnable gives each supported type a list, so this throws only for a type outside them; a
// supported type without objects yields an empty list.
const PlayableObjectsHolder::ContainerList& PlayableObjectsHolder::ListOf(const CapabilityLists& lists,
                                                                          std::type_index type) const {
    auto found = lists.find(type);
    if (found == lists.end()) throw NotRegistered("the capability " + TypeName(type));
    return found->second;
}

PoolManagerDataContainer* PlayableObjectsHolder::GetPoolManagerDataContainerContainer(
    const engine::GameObject& objectFromScene) const {
    if (const ContainerPtr* found = FindContainer(objectFromScene)) return &(*found)->DataContainer();
    engine::Debug::LogError("\t GetPoolManagerDataContainerContainer: " + objectFromScene.Name());
    int index = 0;
    for (const auto& [id, container] : _dictionaryAllObjectsByGameObjects) {
        const engine::GameObject* object = container->PlayableGameObject();
        engine::Debug::Log("\t [ " + std::to_string(index++) + " ] " +
                           (object ? object->Name() : std::string()) + "\t  " +
                           TypeName<PlayableObjectContainer>());
    }
    return nullptr;
}

// Fails with one of two texts: the type is no supported capability, or the object has no entry
// under it. The second does not tell an unregistered object from a registered one that lacks the
// capability.
PoolManagerDataContainer& PlayableObjectsHolder::GetPoolManagerDataContainerOfTypeByGameObject(
    std::type_index type, const engine::GameObject& keyObject) const {
    auto byType = _dictionaryAllObjectDictionaryByGameObject.find(type);
    if (byType == _dictionaryAllObjectDictionaryByGameObject.end())
        throw NotRegistered("the capability " + TypeName(type));
    auto found = byType->second.find(keyObject.GetInstanceID());
    if (found == byType->second.end())
        throw NotRegistered(ObjectName(keyObject) + " under the capability " + TypeName(type));
    return found->second->DataContainer();
}

PoolManagerDataContainer* PlayableObjectsHolder::GetPoolManagerDataContainerOfTypeByGameObjectIfExists(
    std::type_index type, const engine::GameObject* keyObject) const {
    if (keyObject == nullptr) return nullptr;
    auto byType = _dictionaryAllObjectDictionaryByGameObject.find(type);
    if (byType == _dictionaryAllObjectDictionaryByGameObject.end()) return nullptr;
    auto found = byType->second.find(keyObject->GetInstanceID());
    return found == byType->second.end() ? nullptr : &found->second->DataContainer();
}

// Collider keys are taken once, when the object is created, so a collider added to it later is not
// found.
PoolManagerDataContainer& PlayableObjectsHolder::GetPoolManagerDataContainerByCollider(
    const engine::Collider2D& collider) const {
    auto found = _dictionaryAllObjectsCollider.find(collider.GetInstanceID());
    if (found == _dictionaryAllObjectsCollider.end())
        throw NotRegistered("the collider of \"" + collider.GetGameObject().Name() + "\"");
    return found->second->DataContainer();
}

engine::GameObject& PlayableObjectsHolder::GetDriverGameObject(const engine::Collider2D& collider) const {
    engine::GameObject* object = GetPoolManagerDataContainerByCollider(collider).GameObject();
    // A collider key can outlive an object that was destroyed elsewhere, until
    // ForgetDestroyedObjects drops it, so the object is checked as well.
    if (object == nullptr) throw NotRegistered("the collider's destroyed object");
    return *object;
}

bool PlayableObjectsHolder::CheckIfColliderIsPlayableObject(const engine::Collider2D& collider) const {
    return _dictionaryAllObjectsCollider.contains(collider.GetInstanceID());
}

// Also true for a parked object, since its keys stay until it is destroyed; CheckIfActiveOnScene
// tells the two apart.
bool PlayableObjectsHolder::CheckIfContainsInterface(const engine::GameObject& objectToCheck,
                                                     std::type_index type) const {
    auto byType = _dictionaryAllObjectDictionaryByGameObject.find(type);
    return byType != _dictionaryAllObjectDictionaryByGameObject.end() &&
           byType->second.contains(objectToCheck.GetInstanceID());
}

bool PlayableObjectsHolder::CheckIfActiveOnScene(const engine::GameObject& object) const {
    return ContainerOf(object)->IsActiveOnScene();
}

// Counts list membership, not the on-field flag, so an object marked as leaving still counts as
// active until it is parked.
int PlayableObjectsHolder::GetObjectsAmountOfTypeByActiveState(std::type_index type, bool activeState) const {
    return static_cast<int>(
        ListOf(activeState ? _dictionaryAllObjectsLitsActive : _dictionaryAllObjectsLitsInactive, type)
            .size());
}

// Positions follow the order of the moves and shift when an object leaves the list: with A, B, C
// on the field, parking A puts B at 0. A loop that parks as it goes has to run from the last
// position down.
PoolManagerDataContainer& PlayableObjectsHolder::GetPoolManagerDataContainerOfTypeByPositionIdActiveState(
    std::type_index type, int id, bool activeState) const {
    const ContainerList& list =
        ListOf(activeState ? _dictionaryAllObjectsLitsActive : _dictionaryAllObjectsLitsInactive, type);
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    if (id < 0 || id >= static_cast<int>(list.size()))
        throw std::out_of_range("PlayableObjectsHolder: no object at position " + std::to_string(id));
    return list[static_cast<size_t>(id)]->DataContainer();
}

int PlayableObjectsHolder::GetObjectsAmountOfTypeAll(std::type_index type) const {
    return static_cast<int>(ListOf(_dictionaryAllObjectsLits, type).size());
}

// Here positions follow creation order. Parking and reuse do not shift them; destroying an earlier
// object does.
PoolManagerDataContainer& PlayableObjectsHolder::GetPoolManagerDataContainerOfTypeByPositionIdAll(
    std::type_index type, int id) const {
    const ContainerList& list = ListOf(_dictionaryAllObjectsLits, type);
    if (id < 0 || id >= static_cast<int>(list.size()))
        throw std::out_of_range("PlayableObjectsHolder: no object at position " + std::to_string(id));
    return list[static_cast<size_t>(id)]->DataContainer();
}

engine::GameObject* PlayableObjectsHolder::GetRandomGameObjectOfCertainTypeFromScene(
    std::type_index type) const {
    const ContainerList& list = ListOf(_dictionaryAllObjectsLitsActive, type);
    if (list.empty()) return nullptr;
    // Relies on an upper bound that is never drawn: with 3 objects the call gets 0 and 3, but only
    // 0 to 2 exist. The empty list has returned above, so there is at least one value to draw.
    const int index = RandomeGenerator::GetRandomeValue(0, static_cast<int>(list.size()));
    return list[static_cast<size_t>(index)]->PlayableGameObject();
}

std::vector<PlayableObjectsHolder::ContainerPtr> PlayableObjectsHolder::Ancestors(
    const PlayableObjectContainer& container) {
    // Parent links can form a loop (an object handed out under its own descendant); each ancestor counts
    // once.
    std::vector<ContainerPtr> ancestors;
    // The start is marked as seen, so a loop never makes an object its own ancestor: with A under
    // B, B under C and C under A, starting at A gives B, C. The insert in the loop condition both
    // tests and marks.
    std::unordered_set<const PlayableObjectContainer*> seen{&container};
    for (ContainerPtr parent = container.Parent(); parent != nullptr && seen.insert(parent.get()).second;
         parent = parent->Parent()) {
        ancestors.push_back(parent);
    }
    return ancestors;
}

int PlayableObjectsHolder::ObjectAmountOnScene(PrefabName objectId, bool checkRelatives) const {
    return ObjectAmountOnScene(std::span<const PrefabName>(&objectId, 1), checkRelatives);
}

int PlayableObjectsHolder::ObjectAmountOnScene(std::span<const PrefabName> objectId,
                                               bool checkRelatives) const {
    const auto wanted = [&](const PlayableObjectContainer& container) {
        return std::find(objectId.begin(), objectId.end(), container.DataContainer().ObjectId()) !=
               objectId.end();
    };
    int amount = 0;
    // An object counts once, however many relatives match. With a ball on the field as child of a
    // box, asking for the ball's kind gives 1 without relatives and 2 with them, as the box
    // matches through its child. Relatives are tested by kind alone, so one that is itself parked
    // or leaving still makes the object count.
    for (const ContainerPtr& container : _activeObjectsList) {
        if (!container->IsActiveOnScene()) continue;
        bool counts = wanted(*container);
        if (!counts && checkRelatives) {
            const ContainerList children = container->ChildLinks();
            counts = std::any_of(children.begin(), children.end(), [&](const auto& c) { return wanted(*c); });
            if (!counts) {
                const ContainerList ancestors = Ancestors(*container);
                counts = std::any_of(ancestors.begin(), ancestors.end(),
                                     [&](const auto& a) { return wanted(*a); });
            }
        }
        if (counts) ++amount;
    }
    return amount;
}

// The object's own kind is not tested, so an object without a parent gives false.
bool PlayableObjectsHolder::CheckForParentWithCertainId(const engine::GameObject& objectToCheck,
                                                        PrefabName parentId) const {
    const ContainerList ancestors = Ancestors(*ContainerOf(objectToCheck));
    return std::any_of(ancestors.begin(), ancestors.end(),
                       [&](const ContainerPtr& a) { return a->DataContainer().ObjectId() == parentId; });
}

PrefabName PlayableObjectsHolder::GetFirstParentId(const engine::GameObject& objectToCheck) const {
    const ContainerPtr& container = ContainerOf(objectToCheck);
    const ContainerList ancestors = Ancestors(*container);
    // Ancestors come nearest first, so the last one is the topmost; in a loop it is the last one
    // reached before a repeat.
    return ancestors.empty() ? container->DataContainer().ObjectId()
                             : ancestors.back()->DataContainer().ObjectId();
}

void PlayableObjectsHolder::PrintList(const ContainerList& list) {
    engine::Debug::Log("\t ");
    engine::Debug::Log("\t ");
    for (size_t i = 0; i < list.size(); ++i) {
        const engine::GameObject* object = list[i]->PlayableGameObject();
        engine::Debug::Log("\t [ " + std::to_string(i) + " ] " + (object ? object->Name() : std::string()));
    }
    engine::Debug::Log("\t ");
    engine::Debug::Log("\t ");
}
