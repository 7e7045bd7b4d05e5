#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/io/JsonPath.h"
#include "level/LevelDataError.h"

// The key path of the level record inside a level text ("gameLevel"), the root of every key a level error
// names. A JsonPath points at its parent, so build child paths from named paths that outlive them.
inline const engine::JsonPath& LevelKey() {
    static const engine::JsonPath level = [] {
        static const engine::JsonPath root{};
        return root.Child("gameLevel");
    }();
    return level;
}

// Entry `index` of a list of the level; throws LevelDataError naming the entry asked for when the list lacks
// it.
template <class T>
const T& LevelListEntry(const std::vector<T>& list, int index, const engine::JsonPath& listKey) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        const engine::JsonPath entryKey = listKey.Element(static_cast<std::size_t>(index < 0 ? 0 : index));
        throw LevelDataError(entryKey.ToString(), "index " + std::to_string(index) + " is outside the " +
                                                      std::to_string(list.size()) + " entries of the list");
    }
    return list[static_cast<std::size_t>(index)];
}
