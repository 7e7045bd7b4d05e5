#pragma once

#include "engine/io/JsonPath.h"

// The key path of the level record inside a level text ("gameLevel"), the root of every key a level error
// names. A JsonPath points at its parent, so build child paths from named paths that outlive them.
inline const engine::JsonPath& LevelKey() {
    static const engine::JsonPath root{};
    static const engine::JsonPath level = root.Child("gameLevel");
    return level;
}
