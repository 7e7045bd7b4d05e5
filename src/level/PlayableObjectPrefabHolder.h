#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/kinds/PrefabName.h"
#include "level/QelPlayableDataContainer.h"

namespace engine {
class GameObject;
}

// The object catalogue: one entry per kind with its templates, older ids, goal ids and spawn properties. It
// turns kind texts and goal ids into kinds. The maps are exact, case-sensitive and rebuilt from the entries
// whenever the catalogue is enabled or its entries change; when two entries claim a key, the first entry in
// array order keeps it. A lookup with a key its map lacks throws CatalogueKeyNotFound, except where noted.
// Reached through ObjectsStorage; main thread only.
class PlayableObjectPrefabHolder {
public:
    PlayableObjectPrefabHolder() = default;
    explicit PlayableObjectPrefabHolder(std::vector<QelPlayableDataContainer> entries);

    // Rebuilds the four maps (the asset's enabling).
    void OnEnable() { DefineDictionary(); }

    const std::vector<QelPlayableDataContainer>& Entries() const { return _qelPlayableDataContainer; }
    const std::string& DirectoryPath() const { return _directoryPath; }

    // Member name, field-template name or older id.
    PrefabName GetPrefabEnumIdByString(std::string_view objectIdString) const;
    // The same, none for a text that names no kind.
    std::optional<PrefabName> TryGetPrefabEnumIdByString(std::string_view objectIdString) const;

    // Templates (null when the entry has none); a text key is a member name or an older id.
    engine::GameObject* GetPrefab(std::string_view objectId) const;
    engine::GameObject* GetPrefab(PrefabName objectEnumId) const;
    engine::GameObject* GetUiPrefab(std::string_view objectId) const;
    engine::GameObject* GetUiPrefab(PrefabName objectId) const;
    engine::GameObject* GetUiPrefabAnim(std::string_view objectId) const;
    engine::GameObject* GetUiPrefabAnim(PrefabName objectId) const;
    engine::GameObject* GetGoalUiPrefab(std::string_view goalId) const;

    float GetPrefabFirstTimeSpawnDelay(std::string_view objectId) const;
    float GetPrefabFirstTimeSpawnDelay(PrefabName objectId) const;
    bool CheckIfCanBeDestroyedByExplosion(std::string_view objectId) const;
    bool CheckIfCanBeDestroyedByExplosion(PrefabName objectId) const;
    int GetScoreForDestruction(PrefabName objectId) const;
    // The kinds marked destroyable by explosions whose template's hit does nothing (or that have no field
    // object at all), each logged as an error: a ray would claim such an object for good.
    std::vector<PrefabName> CheckDestroyableKindsReactToHits() const;

    // Goal ids; null when the entry has no id record. The list lives as long as the catalogue's entries.
    const std::vector<std::string>* GetGoalIdArray(std::string_view objectId) const;
    const std::vector<std::string>* GetStringGoalIdArray(PrefabName objectId) const;
    // Null, without failing, also when the kind has no entry or its goal-id list is empty.
    const std::vector<std::string>* GetStringGoalIdArrayWithVerification(PrefabName objectId) const;

    // The member name of the kind that a member name or older id names.
    std::string GetNormalizedStringObjectId(std::string_view objectId) const;
    // Non, without failing, for a text that no entry lists as a goal id.
    PrefabName GetPrefabEnumIdByGoalStringId(std::string_view objectgoalIdString) const;
    bool CheckIfGoalIdCorespondToObjectWithId(std::string_view goalId, PrefabName objectEnumId) const;
    // True when the goal's entry has this member name or lists it as an older id.
    bool CheckIfGoalIdCorespondToObjectWithId(std::string_view goalId,
                                              std::string_view objectIdNormalized) const;

    // Whether one of the kind's goal ids is a goal of the level store's current level.
    bool GetIfIsGoalIdArray(PrefabName objectId) const;

    // Editing (the game only reads the catalogue).
    void PlayableDataArrayClear();
    // Merges a list of entries: existing entries keep their kinds (a repeated existing kind is dropped), a
    // given entry of a kind that an existing entry has is logged and left out.
    void PlayableDataArrayAdd(const std::vector<QelPlayableDataContainer>& playableData,
                              std::string_view path);
    // The entry first, then the existing entries, each once.
    void PlayableDataArrayAdd(const QelPlayableDataContainer& playableData, std::string_view path);
    void UpdateData(const std::vector<std::string>& /*objectsPath*/) {}

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using TextMap = std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>>;

    void DefineDictionary();
    // Entry indices; each throws CatalogueKeyNotFound naming the key.
    std::size_t EntryByText(std::string_view objectId) const;
    std::size_t EntryByKind(PrefabName objectId) const;
    std::size_t EntryByGoal(std::string_view goalId) const;
    const QelPlayableDataContainer& At(std::size_t index) const { return _qelPlayableDataContainer[index]; }

    std::string _directoryPath;
    std::vector<QelPlayableDataContainer> _qelPlayableDataContainer;
    std::unordered_map<std::string, PrefabName, TextHash, std::equal_to<>> _dictionaryStringToEnum;
    TextMap _dictionaryPlayableGoal;     // goal id -> entry
    TextMap _dictionaryPrefabStringAll;  // member name and older ids -> entry
    std::unordered_map<PrefabName, std::size_t> _dictionaryPrefabEnumAll;
};
