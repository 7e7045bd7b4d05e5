#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/kinds/PrefabName.h"
#include "core/singleton/IReadyToUse.h"
#include "core/singleton/Singleton.h"

// Turns kind names into kinds (the score table names kinds by member name). Ready once its component has
// been created in the scene and has built its map.
class PrefabNameHolder : public Singleton<PrefabNameHolder>, public IReadyToUse {
public:
    // Builds the map, then sets the ready flag.
    void Awake() override;

    // The kind whose member name is exactly the text; std::out_of_range for any other text.
    PrefabName GetPrefabNameFromString(std::string_view prefabNameString) const;

    // A new map with every member name and its kind.
    static std::map<std::string, PrefabName> GetPrefabNameDictionary();
    // Logs one error naming the members that share a value, if any do.
    static void CheckEnumIntegrity();
    // The index of the first element equal to `target`, or -1.
    static int GetEnumId(std::span<const PrefabName> names, PrefabName target);
    // The error CheckEnumIntegrity writes for these entries; none when every value is distinct.
    static std::optional<std::string> DescribeSharedValues(std::span<const PrefabNameEntry> entries);

private:
    std::unordered_map<std::string, PrefabName> _prefabNameDictionaryLocal;
};
