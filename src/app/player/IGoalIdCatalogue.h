#pragma once

#include <string>
#include <vector>

#include "core/kinds/PrefabName.h"

// The goal ids under which an object of a kind counts toward a level's goals, in the catalogue's order; the
// object catalogue provides them.
class IGoalIdCatalogue {
public:
    virtual ~IGoalIdCatalogue() = default;

    virtual std::vector<std::string> GetStringGoalIdArray(PrefabName objectId) const = 0;
};
