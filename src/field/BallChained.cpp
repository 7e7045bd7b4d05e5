/*
 * Plays the chain's sound before substituting, and hands the spawn question to SpawnPermission,
 * built from the chained kind and the inner ball's goal ids.
 */
#include "field/BallChained.h"

#include "core/events/EventsHolderAudio.h"
#include "field/obstacles/SpawnPermission.h"

void BallChained::Substitute(float delay) {
    PlaySoundOfDestruction();
    ReplaceByNextState(delay);
}

bool BallChained::CheckPermissionToSpawn() {
    // GetObjectId returns a stored kind, so the name has to be read before the query below is
    // built.
    ReadKindFromName();
    return SpawnPermission::Check({GetObjectId(), SpawnPermission::GoalIdsOf(_objectInChain),
                                   SpawnPermission::Need::Last, _allStatesPrefabs,
                                   SpawnPermission::Relatives::WithRelativesReachesNeed,
                                   SpawnPermission::Limit::Sum, SpawnPermission::LogLine::Counts});
}

void BallChained::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectRopedBall();
}

int BallChained::GetMaxAmountObjectOnScene(std::span<const PrefabName> kinds) {
    return SpawnPermission::SumLimit(kinds);
}
