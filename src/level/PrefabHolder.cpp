/*
 * Builds two lookup tables from the prefab rows, name to enum and enum to prefab, and answers
 * queries from them. OnEnable fills them and must have run before a lookup can succeed. The tables
 * are not cleared between fills, so the first prefab stored for an enum stays.
 */
#include "level/PrefabHolder.h"

#include <array>

#include "engine/runtime/Debug.h"

std::string_view PrefabHolder::EnumName(PrefabEnum value) {
    static constexpr std::array<std::string_view, 5> names{"BallBlue", "BallGreen", "BallOrange",
                                                           "BallPurple", "BallRed"};
    const auto index = static_cast<std::size_t>(value);
    // Values past the last name give "?" instead of reading outside the array; index 5 is the
    // first such value.
    return index < names.size() ? names[index] : std::string_view("?");
}

void PrefabHolder::OnEnable() {
    engine::Debug::Log("\t prefab holder update");
    Fill();
}

void PrefabHolder::Fill() {
    for (const PrefabData& row : _prefabArray) {
        const engine::GameObject* prefab = row._prefab.Get();
        if (prefab == nullptr) continue;
        const auto stored = _enumPrefabDictionary.find(row._enum);
        if (stored != _enumPrefabDictionary.end()) {
            const engine::GameObject* storedPrefab = stored->second.Get();
            const std::string storedName = storedPrefab != nullptr ? storedPrefab->Name() : std::string();
            // An equal name means the same row seen again, as on a repeated OnEnable, and passes
            // without an error. A different name is reported and the stored prefab is kept.
            if (storedName != prefab->Name()) {
                engine::Debug::LogError("\t Can't be assigned enum " + std::string(EnumName(row._enum)) +
                                        "\t for prefab: " + prefab->Name());
                engine::Debug::LogError("\t This enum is allready used by prefab: " + storedName);
            }
        } else {
            _enumPrefabDictionary.emplace(row._enum, row._prefab);
            engine::Debug::Log("\t Added prefab  ");
        }
        // emplace leaves an existing entry alone, so a repeated name keeps its first enum.
        _stringEnumDictionary.emplace(prefab->Name(), row._enum);
    }
}

// Goes from name to enum and then through the other overload, so both forms give the same prefab
// for an enum. Unknown names give null.
engine::GameObject* PrefabHolder::GetPrefab(std::string_view objectId) const {
    const auto found = _stringEnumDictionary.find(std::string(objectId));
    return found == _stringEnumDictionary.end() ? nullptr : GetPrefab(found->second);
}

engine::GameObject* PrefabHolder::GetPrefab(PrefabEnum objectEnum) const {
    const auto found = _enumPrefabDictionary.find(objectEnum);
    return found == _enumPrefabDictionary.end() ? nullptr : found->second.Get();
}
