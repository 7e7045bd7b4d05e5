/*
 * Reads the entry's values from the front of three independent arrays, so an entry may have
 * templates but no ids, or the reverse. Each getter tests for emptiness first, because front() on
 * an empty vector is undefined. Nothing is cached, so edits to the public arrays show in the next
 * call.
 */
#include "level/QelPlayableDataContainer.h"

namespace {

template <class T>
void KeepFirst(std::vector<T>& list) {
    // The size test leaves an empty list empty; resize(1) alone would add a default element to it.
    if (list.size() > 1) list.resize(1);
}

}  // namespace

engine::GameObject* QelPlayableDataContainer::PrefabGameScene() const {
    return _prefabs.empty() ? nullptr : _prefabs.front()._prefabGameScene.Get();
}

engine::GameObject* QelPlayableDataContainer::PrefabUiIcon() const {
    return _prefabs.empty() ? nullptr : _prefabs.front()._prefabUiIcon.Get();
}

engine::GameObject* QelPlayableDataContainer::PrefabUiIconAin() const {
    return _prefabs.empty() ? nullptr : _prefabs.front()._prefabUiIconAnim.Get();
}

engine::GameObject* QelPlayableDataContainer::PrefabGoalUi() const {
    return _prefabs.empty() ? nullptr : _prefabs.front()._goalUiPrefab.Get();
}

// The pointer leads into the vector's first element, so don't keep it across changes to that
// array.
const std::vector<std::string>* QelPlayableDataContainer::OldId() const {
    return _prefabsIdHolder.empty() ? nullptr : &_prefabsIdHolder.front()._oldId;
}

const std::vector<std::string>* QelPlayableDataContainer::GoalId() const {
    return _prefabsIdHolder.empty() ? nullptr : &_prefabsIdHolder.front()._goalId;
}

// An empty array short-circuits to true, so front() is not reached.
bool QelPlayableDataContainer::ExplosionWillDEstroy() const {
    return _spawneblePropertiesHolder.empty() || _spawneblePropertiesHolder.front()._explosinWillDestroy;
}

float QelPlayableDataContainer::FirstSpawnDelaySec() const {
    return _spawneblePropertiesHolder.empty() ? 0.0f : _spawneblePropertiesHolder.front()._firstSpawnDelaySec;
}

int QelPlayableDataContainer::ScoreForDestruction() const {
    return _spawneblePropertiesHolder.empty() ? 0 : _spawneblePropertiesHolder.front()._scoreForDestruction;
}

void QelPlayableDataContainer::Validate() {
    KeepFirst(_prefabs);
    KeepFirst(_prefabsIdHolder);
    KeepFirst(_spawneblePropertiesHolder);
}
