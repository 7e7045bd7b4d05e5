/*
 * Decides at each break, by comparing the next state with the family's first, between leaving
 * another layer and being collected.
 */
#include "field/obstacles/LayeredObstacleAbstract.h"

#include "field/obstacles/SpawnPermission.h"

bool LayeredObstacleAbstract::CheckPermissionToSpawn() {
    ReadKindFromName();
    return SpawnPermission::Check(SpawnPermission::Layered(GetObjectId(), _allStatesPrefabs));
}

void LayeredObstacleAbstract::Substitute(float delay) {
    if (!IsLastState()) PlaySoundOfDestruction();
    SubstituteLayer(delay, 1);
}

void LayeredObstacleAbstract::SubstituteLayer(float delay, int copies) {
    if (IsLastState()) {
        RemoveSelf(FirstGoalIcon(), 0.0f, FirstStateOf(_allStatesPrefabs));
        return;
    }
    // Copies come before the removal because they take their place and registry parent from this
    // object.
    for (int i = 0; i < copies; ++i) SpawnNextState(_nextState, true);
    RemoveWithRequest(GetObjectId(), delay);
}
