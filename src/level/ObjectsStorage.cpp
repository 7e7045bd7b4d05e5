/*
 * Turns a missing catalogue or registry into an exception, so users of the two Require accessors
 * need no null check of their own.
 */
#include "level/ObjectsStorage.h"

#include <stdexcept>

#include "engine/runtime/Debug.h"

void ObjectsStorage::OnEnable() {
    engine::Debug::Log("\t Creation: " + GetGameObject().Name() + "\t ObjectsStorage");
}

std::shared_ptr<const ::PlayableObjectPrefabHolder> ObjectsStorage::RequireCatalogue() {
    std::shared_ptr<const ::PlayableObjectPrefabHolder> catalogue = Require().PlayableObjectPrefabHolder();
    if (!catalogue) throw std::runtime_error("ObjectsStorage holds no object catalogue");
    return catalogue;
}

::PlayableObjectsHolder& ObjectsStorage::RequireRegistry() {
    const std::shared_ptr<::PlayableObjectsHolder>& registry = Require().PlayableObjectsHolder();
    if (!registry) throw std::runtime_error("ObjectsStorage holds no object registry");
    // Only a reference leaves here, without ownership: it is valid as long as some owner keeps the
    // registry.
    return *registry;
}
