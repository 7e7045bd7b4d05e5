#pragma once

#include <string>
#include <vector>

#include "core/kinds/PrefabName.h"
#include "level/PrefabsHolder.h"
#include "level/PrefabsIdHolder.h"
#include "level/SpawnablePropertiesHolder.h"

namespace engine {
class GameObject;
}

// One entry of the object catalogue: a kind with its templates, ids and spawn properties. Only element 0
// of each array is read; a missing element answers with the defaults (no templates, no ids, destroyed by
// explosions, no delay, no score).
class QelPlayableDataContainer {
public:
    PrefabName _playableId = PrefabName::Non;
    std::vector<PrefabsHolder> _prefabs;
    std::vector<PrefabsIdHolder> _prefabsIdHolder;
    std::vector<SpawnablePropertiesHolder> _spawneblePropertiesHolder;

    PrefabName PlayableId() const { return _playableId; }
    // Templates live in the template store; null when the entry has none.
    engine::GameObject* PrefabGameScene() const;
    engine::GameObject* PrefabUiIcon() const;
    engine::GameObject* PrefabUiIconAin() const;
    engine::GameObject* PrefabGoalUi() const;
    // Null when the entry has no id record.
    const std::vector<std::string>* OldId() const;
    const std::vector<std::string>* GoalId() const;
    bool ExplosionWillDEstroy() const;
    float FirstSpawnDelaySec() const;
    int ScoreForDestruction() const;

    // Cuts each array down to its first element, as the editor's validation does.
    void Validate();

    bool operator==(const QelPlayableDataContainer&) const = default;
};
