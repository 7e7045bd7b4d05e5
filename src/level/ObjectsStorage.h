#pragma once

#include <memory>

#include "core/singleton/Singleton.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "level/PlayableObjectsHolder.h"

// The access point to the object catalogue (and, with the pool, to the registry of live objects).
class ObjectsStorage : public Singleton<ObjectsStorage> {
public:
    // Writes "\t Creation: <object name>\t ObjectsStorage" to the log.
    void OnEnable() override;

    // Editor-set data asset; null until content assigns it.
    const std::shared_ptr<::PlayableObjectPrefabHolder>& PlayableObjectPrefabHolder() const {
        return _playableObjectPrefabHolder;
    }
    void SetPlayableObjectPrefabHolder(std::shared_ptr<::PlayableObjectPrefabHolder> catalogue) {
        _playableObjectPrefabHolder = std::move(catalogue);
    }

    // Editor-set data asset: the pool and registry of live objects; null until content assigns it.
    const std::shared_ptr<::PlayableObjectsHolder>& PlayableObjectsHolder() const {
        return _playableObjectsHolder;
    }
    void SetPlayableObjectsHolder(std::shared_ptr<::PlayableObjectsHolder> registry) {
        _playableObjectsHolder = std::move(registry);
    }

    // The catalogue of the one ObjectsStorage; throws std::runtime_error when it has none.
    static std::shared_ptr<const ::PlayableObjectPrefabHolder> RequireCatalogue();
    // The registry of the one ObjectsStorage; throws std::runtime_error when it has none.
    static ::PlayableObjectsHolder& RequireRegistry();

private:
    std::shared_ptr<::PlayableObjectsHolder> _playableObjectsHolder;
    std::shared_ptr<::PlayableObjectPrefabHolder> _playableObjectPrefabHolder;
};
