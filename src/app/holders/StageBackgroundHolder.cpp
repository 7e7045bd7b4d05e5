/*
 * Files the background templates under their object names on enable, then finds them by name or by
 * list index. The lookup by name ends in the lookup at index 0, so the error log and the null for
 * an empty list come from there.
 */
#include "app/holders/StageBackgroundHolder.h"

#include "engine/runtime/Debug.h"

void StageBackgroundHolder::OnEnable() {
    _backgroundPrefabDictionary.clear();
    for (const engine::Ref<engine::GameObject>& prefab : _backgroundPrefab) {
        const engine::GameObject* background = prefab.Get();
        // An empty reference has no name to file under; it still keeps its place in the list, so
        // indexes do not shift.
        if (background == nullptr) continue;
        if (!_backgroundPrefabDictionary.emplace(background->Name(), prefab).second) {
            engine::Debug::LogError("StageBackgroundHolder: two backgrounds are named \"" +
                                    background->Name() + "\"; the first is used");
        }
    }
}

engine::GameObject* StageBackgroundHolder::GetBackgroundPrefab(const std::string& bgName) const {
    const auto found = _backgroundPrefabDictionary.find(bgName);
    // A name whose reference has become empty is treated like an unknown name.
    if (found != _backgroundPrefabDictionary.end() && found->second) return found->second.Get();
    return GetBackgroundPrefab(0);
}

engine::GameObject* StageBackgroundHolder::GetBackgroundPrefab(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= _backgroundPrefab.size()) {
        engine::Debug::LogError("StageBackgroundHolder: no background at index " + std::to_string(id));
        return nullptr;
    }
    return _backgroundPrefab[static_cast<std::size_t>(id)].Get();
}
