#pragma once

#include <vector>

#include "core/kinds/PrefabName.h"

// Every state of the treasure chests and their items: the closed chest, then each item's two open chests
// and the item itself.
inline std::vector<PrefabName> TreasureFamily() {
    return {PrefabName::Treasure, PrefabName::Treasure2Comb,  PrefabName::Treasure3Comb,
            PrefabName::Comb,     PrefabName::Treasure2Crown, PrefabName::Treasure3Crown,
            PrefabName::Crown,    PrefabName::Treasure2Goble, PrefabName::Treasure3Goblet,
            PrefabName::Goblet};
}
