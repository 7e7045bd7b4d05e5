/*
 * Answers questions about the object catalogue by kind, by text or by goal id, through four
 * dictionaries built from one entry list. Three of them hold positions in that list and the fourth
 * leads from a text straight to a kind, so every change to the list must be followed by
 * DefineDictionary. Most queries turn their key into a position with one of the EntryBy methods,
 * which throw CatalogueKeyNotFound for an unknown key, and then read one value of that entry. A
 * few report an unknown key through an empty optional, null or PrefabName::Non instead.
 */
#include "level/PlayableObjectPrefabHolder.h"

#include <algorithm>
#include <set>

#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "field/IFieldObject.h"
#include "level/CatalogueKeyNotFound.h"
#include "level/LevelStorage.h"

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

PlayableObjectPrefabHolder::PlayableObjectPrefabHolder(std::vector<QelPlayableDataContainer> entries)
    : _qelPlayableDataContainer(std::move(entries)) {
    DefineDictionary();
}

// Rebuilds all four dictionaries from nothing. They must be cleared first, since emplace would
// leave old keys with positions that no longer fit the list.
void PlayableObjectPrefabHolder::DefineDictionary() {
    _dictionaryStringToEnum.clear();
    _dictionaryPlayableGoal.clear();
    _dictionaryPrefabStringAll.clear();
    _dictionaryPrefabEnumAll.clear();
    // emplace keeps an existing key: the first entry that claims a key wins.
    for (std::size_t i = 0; i < _qelPlayableDataContainer.size(); ++i) {
        const QelPlayableDataContainer& entry = _qelPlayableDataContainer[i];
        const std::string memberName = PrefabNameToString(entry.PlayableId());
        _dictionaryStringToEnum.emplace(memberName, entry.PlayableId());
        if (const engine::GameObject* fieldTemplate = entry.PrefabGameScene()) {
            // The prefab's name goes into the text-to-kind dictionary only. It therefore resolves
            // to a kind, but EntryByText rejects it unless it is also a member name or an older
            // id.
            _dictionaryStringToEnum.emplace(fieldTemplate->Name(), entry.PlayableId());
        }
        _dictionaryPrefabStringAll.emplace(memberName, i);
        // Older ids share their dictionaries with the member names, so list order decides a clash:
        // an older id of entry 0 that equals the member name of entry 3 stays with entry 0.
        if (const auto* oldIds = entry.OldId()) {
            for (const std::string& oldId : *oldIds) {
                _dictionaryStringToEnum.emplace(oldId, entry.PlayableId());
                _dictionaryPrefabStringAll.emplace(oldId, i);
            }
        }
        _dictionaryPrefabEnumAll.emplace(entry.PlayableId(), i);
        if (const auto* goalIds = entry.GoalId()) {
            // Goal ids have a dictionary of their own, so one text can be both a goal id and an
            // object id and lead to different entries.
            for (const std::string& goalId : *goalIds) _dictionaryPlayableGoal.emplace(goalId, i);
        }
    }
}

// Accepts member names and older ids; the result is a position that holds only until the list is
// next changed.
std::size_t PlayableObjectPrefabHolder::EntryByText(std::string_view objectId) const {
    const auto found = _dictionaryPrefabStringAll.find(objectId);
    if (found == _dictionaryPrefabStringAll.end()) {
        throw CatalogueKeyNotFound(Quoted(objectId) + " is neither a kind's member name nor an older id");
    }
    return found->second;
}

std::size_t PlayableObjectPrefabHolder::EntryByKind(PrefabName objectId) const {
    const auto found = _dictionaryPrefabEnumAll.find(objectId);
    if (found == _dictionaryPrefabEnumAll.end()) {
        throw CatalogueKeyNotFound("no entry for the kind " + PrefabNameToString(objectId));
    }
    return found->second;
}

std::size_t PlayableObjectPrefabHolder::EntryByGoal(std::string_view goalId) const {
    const auto found = _dictionaryPlayableGoal.find(goalId);
    if (found == _dictionaryPlayableGoal.end()) throw CatalogueKeyNotFound(Quoted(goalId) + " is no goal id");
    return found->second;
}

// The throwing form of TryGetPrefabEnumIdByString, for callers that cannot go on without a kind.
// Unlike EntryByText it also accepts the names of field prefabs.
PrefabName PlayableObjectPrefabHolder::GetPrefabEnumIdByString(std::string_view objectIdString) const {
    if (const auto kind = TryGetPrefabEnumIdByString(objectIdString)) return *kind;
    throw CatalogueKeyNotFound(Quoted(objectIdString) + " names no kind");
}

std::optional<PrefabName> PlayableObjectPrefabHolder::TryGetPrefabEnumIdByString(
    std::string_view objectIdString) const {
    const auto found = _dictionaryStringToEnum.find(objectIdString);
    if (found == _dictionaryStringToEnum.end()) return std::nullopt;
    return found->second;
}

// An unknown text throws, while a known entry without a field prefab gives null, so the result
// still needs a check.
engine::GameObject* PlayableObjectPrefabHolder::GetPrefab(std::string_view objectId) const {
    return At(EntryByText(objectId)).PrefabGameScene();
}

engine::GameObject* PlayableObjectPrefabHolder::GetPrefab(PrefabName objectEnumId) const {
    return At(EntryByKind(objectEnumId)).PrefabGameScene();
}

engine::GameObject* PlayableObjectPrefabHolder::GetUiPrefab(std::string_view objectId) const {
    return At(EntryByText(objectId)).PrefabUiIcon();
}

engine::GameObject* PlayableObjectPrefabHolder::GetUiPrefab(PrefabName objectId) const {
    return At(EntryByKind(objectId)).PrefabUiIcon();
}

engine::GameObject* PlayableObjectPrefabHolder::GetUiPrefabAnim(std::string_view objectId) const {
    return At(EntryByText(objectId)).PrefabUiIconAin();
}

engine::GameObject* PlayableObjectPrefabHolder::GetUiPrefabAnim(PrefabName objectId) const {
    return At(EntryByKind(objectId)).PrefabUiIconAin();
}

// The key is a goal id here, not an object id. If several entries list the same goal, the first in
// the list supplies the prefab.
engine::GameObject* PlayableObjectPrefabHolder::GetGoalUiPrefab(std::string_view goalId) const {
    return At(EntryByGoal(goalId)).PrefabGoalUi();
}

float PlayableObjectPrefabHolder::GetPrefabFirstTimeSpawnDelay(std::string_view objectId) const {
    return At(EntryByText(objectId)).FirstSpawnDelaySec();
}

float PlayableObjectPrefabHolder::GetPrefabFirstTimeSpawnDelay(PrefabName objectId) const {
    return At(EntryByKind(objectId)).FirstSpawnDelaySec();
}

bool PlayableObjectPrefabHolder::CheckIfCanBeDestroyedByExplosion(std::string_view objectId) const {
    return At(EntryByText(objectId)).ExplosionWillDEstroy();
}

bool PlayableObjectPrefabHolder::CheckIfCanBeDestroyedByExplosion(PrefabName objectId) const {
    return At(EntryByKind(objectId)).ExplosionWillDEstroy();
}

// Returns the kinds marked destroyable whose field prefab is missing, has no IFieldObject or does
// not react to a hit. It walks the list rather than a dictionary, so entries that lost their keys
// to an earlier one are examined as well.
std::vector<PrefabName> PlayableObjectPrefabHolder::CheckDestroyableKindsReactToHits() const {
    std::vector<PrefabName> deaf;
    for (const QelPlayableDataContainer& entry : _qelPlayableDataContainer) {
        if (!entry.ExplosionWillDEstroy()) continue;
        const engine::GameObject* prefab = entry.PrefabGameScene();
        const IFieldObject* fieldObject = prefab != nullptr ? prefab->GetComponent<IFieldObject>() : nullptr;
        // This is the one way for a marked entry to pass; a null prefab or component falls through
        // to the error.
        if (fieldObject != nullptr && fieldObject->ReactsToHit()) continue;
        engine::Debug::LogError("\t The catalogue marks \"" + PrefabNameToString(entry.PlayableId()) +
                                "\" destroyable by explosions, but its hit does nothing");
        deaf.push_back(entry.PlayableId());
    }
    return deaf;
}

int PlayableObjectPrefabHolder::GetScoreForDestruction(PrefabName objectId) const {
    return At(EntryByKind(objectId)).ScoreForDestruction();
}

// Null means that the entry has no goal list, which differs from an unknown text: that throws.
const std::vector<std::string>* PlayableObjectPrefabHolder::GetGoalIdArray(std::string_view objectId) const {
    return At(EntryByText(objectId)).GoalId();
}

const std::vector<std::string>* PlayableObjectPrefabHolder::GetStringGoalIdArray(PrefabName objectId) const {
    return At(EntryByKind(objectId)).GoalId();
}

// The lenient counterpart of GetStringGoalIdArray: an unknown kind, a missing list and an empty
// list all give null, so a non-null result holds at least one goal id.
const std::vector<std::string>* PlayableObjectPrefabHolder::GetStringGoalIdArrayWithVerification(
    PrefabName objectId) const {
    const auto found = _dictionaryPrefabEnumAll.find(objectId);
    if (found == _dictionaryPrefabEnumAll.end()) return nullptr;
    const auto* goalIds = At(found->second).GoalId();
    return goalIds == nullptr || goalIds->empty() ? nullptr : goalIds;
}

// Brings the accepted spellings of an object to one text: an older id of an entry gives the member
// name of that entry's kind.
std::string PlayableObjectPrefabHolder::GetNormalizedStringObjectId(std::string_view objectId) const {
    return PrefabNameToString(At(EntryByText(objectId)).PlayableId());
}

PrefabName PlayableObjectPrefabHolder::GetPrefabEnumIdByGoalStringId(
    std::string_view objectgoalIdString) const {
    const auto found = _dictionaryPlayableGoal.find(objectgoalIdString);
    // An unknown goal id gives Non rather than an exception, so callers must test for it before
    // using the kind.
    return found == _dictionaryPlayableGoal.end() ? PrefabName::Non : At(found->second).PlayableId();
}

bool PlayableObjectPrefabHolder::CheckIfGoalIdCorespondToObjectWithId(std::string_view goalId,
                                                                      PrefabName objectEnumId) const {
    // The goal belongs to the first entry that lists it. If a second kind lists it too, the answer
    // for that kind is false; an unknown goal id throws.
    return At(EntryByGoal(goalId)).PlayableId() == objectEnumId;
}

bool PlayableObjectPrefabHolder::CheckIfGoalIdCorespondToObjectWithId(
    std::string_view goalId, std::string_view objectIdNormalized) const {
    const QelPlayableDataContainer& entry = At(EntryByGoal(goalId));
    // The member name is tried first, then the older ids, so the text need not be normalized. A
    // field prefab's name does not count.
    if (PrefabNameToString(entry.PlayableId()) == objectIdNormalized) return true;
    const auto* oldIds = entry.OldId();
    return oldIds != nullptr &&
           std::find(oldIds->begin(), oldIds->end(), objectIdNormalized) != oldIds->end();
}

bool PlayableObjectPrefabHolder::GetIfIsGoalIdArray(PrefabName objectId) const {
    const auto* goalIds = GetStringGoalIdArray(objectId);
    // A kind without goals is answered before the level is consulted, so no LevelStorage is needed
    // for it. A kind without an entry has already thrown in the line above.
    if (goalIds == nullptr || goalIds->empty()) return false;
    const auto& currentLevel = LevelStorage::Require().CurrentLevel();
    // One goal id that the current level asks for is enough, and the search stops there.
    return std::any_of(goalIds->begin(), goalIds->end(),
                       [&](const std::string& goalId) { return currentLevel->CheckIfGoal(goalId); });
}

void PlayableObjectPrefabHolder::PlayableDataArrayClear() {
    _qelPlayableDataContainer.clear();
    // With an empty list this leaves the dictionaries empty, so no key leads to a removed entry.
    DefineDictionary();
}

// Appends entries whose kinds the list does not hold yet, keeping the existing ones in front. For
// example, kinds A, B, A plus incoming B, C become A, B, C, and the incoming B is logged. The path
// serves only the log message.
void PlayableObjectPrefabHolder::PlayableDataArrayAdd(
    const std::vector<QelPlayableDataContainer>& playableData, std::string_view path) {
    std::vector<QelPlayableDataContainer> merged;
    std::set<PrefabName> existingKinds;
    for (const QelPlayableDataContainer& entry : _qelPlayableDataContainer) {
        // The insertion reports whether the kind was new, so the first existing entry of a kind
        // stays and its later repeats are dropped silently.
        if (existingKinds.insert(entry.PlayableId()).second) merged.push_back(entry);
    }
    for (const QelPlayableDataContainer& entry : playableData) {
        if (existingKinds.contains(entry.PlayableId())) {
            engine::Debug::LogError("\t failed to add element with id: " +
                                    PrefabNameToString(entry.PlayableId()) + "\t already contains in array");
            engine::Debug::LogError("\t scriptable object with path: " + std::string(path));
            // A clash does not stop the merge: the existing entry stays as it was and the
            // remaining incoming entries are still considered.
            continue;
        }
        merged.push_back(entry);
    }
    _qelPlayableDataContainer = std::move(merged);
    // The stored positions refer to the replaced list, so the rebuild must come before the next
    // lookup.
    DefineDictionary();
}

// Puts the new entry in front, so it wins every key it shares with older entries, whereas the list
// form lets the existing entry win. Given X and Y, adding a different entry Z of X's kind yields
// Z, X, Y, and a lookup by that kind now finds Z.
void PlayableObjectPrefabHolder::PlayableDataArrayAdd(const QelPlayableDataContainer& playableData,
                                                      std::string_view /*path*/) {
    std::vector<QelPlayableDataContainer> merged{playableData};
    for (const QelPlayableDataContainer& entry : _qelPlayableDataContainer) {
        // Whole entries are compared, not kinds: an existing entry equal to the new one is
        // dropped, which amounts to moving it to the front, while one that merely shares its kind
        // stays.
        if (std::find(merged.begin(), merged.end(), entry) == merged.end()) merged.push_back(entry);
    }
    _qelPlayableDataContainer = std::move(merged);
    DefineDictionary();
}
