#pragma once

#include <memory>

#include "core/singleton/Singleton.h"
#include "level/PlayableObjectPrefabHolder.h"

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

    // The catalogue of the one ObjectsStorage; throws std::runtime_error when it has none.
    static std::shared_ptr<const ::PlayableObjectPrefabHolder> RequireCatalogue();

private:
    std::shared_ptr<::PlayableObjectPrefabHolder> _playableObjectPrefabHolder;
};
