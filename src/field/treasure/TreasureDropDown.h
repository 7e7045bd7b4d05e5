#pragma once

#include <vector>

#include "field/treasure/SelfCollectingObjectAbstract.h"
#include "field/treasure/TreasureFamily.h"

// A treasure item (comb, crown, goblet) that an opened chest leaves: it shows for _collectDelay seconds
// and then flies to its goal counter, asking for nextState (a new chest).
class TreasureDropDown final : public SelfCollectingObjectAbstract {
public:
    TreasureDropDown() = default;
    TreasureDropDown(const TreasureDropDown&) = default;

    // Own kind, plain count, the level's limit for the kind; logs its counts.
    bool CheckPermissionToSpawn() override;

    // Editor-set.
    std::vector<PrefabName> _allStatesPrefabs = TreasureFamily();
    PrefabName nextState = PrefabName::Non;
    // How long the item shows before it is collected; negative: it waits for a caller.
    float _collectDelay = 0.6f;

protected:
    PrefabName NextState() const override { return nextState; }
    float CollectDelay() const override { return _collectDelay; }
};
