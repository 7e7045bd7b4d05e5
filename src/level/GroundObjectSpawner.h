#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/banks/PrefabsBank.h"
#include "core/singleton/Singleton.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "level/GroundObject.h"

// Prepares the table of ground-piece templates and the holder of the ground pieces. Each time it is enabled
// it tries at the end of every frame, without a limit, until it finds its template bank and its holder
// (logging an error for each failed attempt); each time it is disabled it destroys the holder's children.
class GroundObjectSpawner : public Singleton<GroundObjectSpawner> {
public:
    GroundObjectSpawner() = default;
    GroundObjectSpawner(const GroundObjectSpawner&) = default;

    void OnEnable() override;
    void OnDisable() override;

    bool ReadyToUse() const { return _readyToUse; }
    engine::GameObject* GroundObjectHolder() const { return _holder.Get(); }
    const std::map<std::string, engine::Ref<engine::GameObject>>& GroundObjectPrefabsDictionary() const {
        return _groundObjectPrefabsDictionary;
    }
    const std::vector<engine::Ref<GroundObject>>& GroundObjectList() const { return _groundObjectList; }
    int PreparingAttempt() const { return _preparingAttempt; }

    // Editor-set: the object that carries the template bank, and the holder (when empty, the object named
    // "GroundObjectsHolder").
    engine::Ref<engine::GameObject> _groundObjectPrefabBank;
    engine::Ref<engine::GameObject> _groundObjectHolder;

private:
    engine::Routine Prepare();
    bool TryPrepare();

    bool _readyToUse = false;
    engine::Ref<engine::GameObject> _holder;
    std::map<std::string, engine::Ref<engine::GameObject>> _groundObjectPrefabsDictionary;
    std::vector<engine::Ref<GroundObject>> _groundObjectList;
    std::optional<std::vector<engine::Ref<engine::GameObject>>> _groundObjectPrefabs;
    engine::Ref<PrefabsBank> _prefabBank;
    int _preparingAttempt = 0;
};
