#pragma once

#include <vector>

#include "field/obstacles/ObstacleAbstract.h"

// An obstacle broken layer by layer, one kind per state: each break leaves the next state (as many copies
// as asked) at its place, with its body type, and asks for its own kind; the last state, whose next state
// is the first one again, leaves at once as a collected goal and asks for a fresh first state.
class LayeredObstacleAbstract : public ObstacleAbstract {
public:
    LayeredObstacleAbstract(const LayeredObstacleAbstract&) = default;

    // The family's last state's goal; counted with relatives once the own kind numbers the amount still
    // needed; the level's limit for the own kind.
    bool CheckPermissionToSpawn() override;
    // One next state; the break sounds on the way (the last state sounds as it is collected).
    void Substitute(float delay) override;

    // Editor-set: every state of the family, first state first.
    std::vector<PrefabName> _allStatesPrefabs;

protected:
    explicit LayeredObstacleAbstract(std::vector<PrefabName> allStates)
        : _allStatesPrefabs(std::move(allStates)) {}

    bool IsLastState() const { return _nextState == FirstStateOf(_allStatesPrefabs); }
    void SubstituteLayer(float delay, int copies);
};
