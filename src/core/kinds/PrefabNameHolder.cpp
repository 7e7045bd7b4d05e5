/*
 * Answers name lookups from a hash map that Awake fills out of the PrefabName table, and offers
 * static helpers that work on the table or on a given list without an instance. Awake has to run
 * before the first lookup, because until then the map is empty and every name throws.
 */
#include "core/kinds/PrefabNameHolder.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/singleton/IReadyToUseExtention.h"
#include "engine/runtime/Debug.h"

void PrefabNameHolder::Awake() {
    const std::map<std::string, PrefabName> names = GetPrefabNameDictionary();
    _prefabNameDictionaryLocal = std::unordered_map<std::string, PrefabName>(names.begin(), names.end());
    // Set last, so that whoever sees the flag finds the map already filled.
    IReadyToUseExtention::ChangeReadyToUseStatus(*this, true);
}

// The map is keyed by std::string, so the view is copied into a temporary string for the search.
PrefabName PrefabNameHolder::GetPrefabNameFromString(std::string_view prefabNameString) const {
    auto found = _prefabNameDictionaryLocal.find(std::string(prefabNameString));
    if (found == _prefabNameDictionaryLocal.end()) {
        throw std::out_of_range("PrefabNameHolder: \"" + std::string(prefabNameString) +
                                "\" names no PrefabName");
    }
    return found->second;
}

std::map<std::string, PrefabName> PrefabNameHolder::GetPrefabNameDictionary() {
    std::map<std::string, PrefabName> names;
    for (const PrefabNameEntry& entry : PrefabNameEntries()) names.emplace(entry.name, entry.value);
    return names;
}

void PrefabNameHolder::CheckEnumIntegrity() {
    // The text is composed separately from the logging, so it can be obtained for any list of
    // entries without writing to the log.
    if (const std::optional<std::string> error = DescribeSharedValues(PrefabNameEntries())) {
        engine::Debug::LogError(*error);
    }
}

// Returns a position in the given list, not the enum's value; with duplicates the first position
// wins.
int PrefabNameHolder::GetEnumId(std::span<const PrefabName> names, PrefabName target) {
    const auto found = std::find(names.begin(), names.end(), target);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::optional<std::string> PrefabNameHolder::DescribeSharedValues(std::span<const PrefabNameEntry> entries) {
    // Each shared value once, in the order of its first member.
    std::vector<const PrefabNameEntry*> shared;
    // A value is reported at its first member only: with A = 1, B = 2, C = 1 the result lists A,
    // because B has no match and C was seen before.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool seenBefore =
            std::any_of(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(i),
                        [&](const PrefabNameEntry& e) { return e.value == entries[i].value; });
        if (seenBefore) continue;
        const bool seenAfter =
            std::any_of(entries.begin() + static_cast<std::ptrdiff_t>(i) + 1, entries.end(),
                        [&](const PrefabNameEntry& e) { return e.value == entries[i].value; });
        if (seenAfter) shared.push_back(&entries[i]);
    }
    if (shared.empty()) return std::nullopt;
    const std::string dashes(60, '-');
    std::string text =
        dashes + "\n Enum PrefabName contains elements with same values." + " \n Check those elements: ";
    for (const PrefabNameEntry* entry : shared) {
        text +=
            "\n " + std::string(entry->name) + " = " + std::to_string(static_cast<int>(entry->value)) + "\t";
    }
    text += "\n" + dashes;
    return text;
}
