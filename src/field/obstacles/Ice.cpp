/*
 * Narrows the base's break test to removed balls of the kind held inside, and lets the next state
 * decide what a broken layer becomes. While that state is another layer, it simply replaces this
 * one; once it is the held ball, the ball is spawned and the ice leaves as a goal.
 */
#include "field/obstacles/Ice.h"

#include "core/events/EventsHolderAudio.h"
#include "field/obstacles/SpawnPermission.h"
#include "level/PoolManagerDataContainer.h"

bool Ice::BreaksOn(const PoolManagerDataContainer& removed, PrefabName kind) const {
    if (!ObstacleAbstract::BreaksOn(removed, kind)) return false;
    // A removed object without this interface yields null and so leaves the ice whole.
    const IFieldObject* ball =
        removed.CheckIfContains(typeid(IFieldObject)) ? removed.IFieldObject() : nullptr;
    return ball != nullptr && ball->GetObjectId() == _objectInIce;
}

void Ice::Substitute(float delay) {
    if (_nextState == _objectInIce) {
        SpawnNextState(_objectInIce, false);
        RemoveSelf(FirstGoalIcon(), delay, FirstStateOf(_allStatesPrefabs));
        return;
    }
    ReplaceByNextState(delay);
}

bool Ice::CheckPermissionToSpawn() {
    ReadKindFromName();
    // The goal ids are those of the ball inside, not of the ice.
    return SpawnPermission::Check({GetObjectId(), SpawnPermission::GoalIdsOf(_objectInIce),
                                   SpawnPermission::Need::Last, _allStatesPrefabs,
                                   SpawnPermission::Relatives::WithRelativesReachesNeed,
                                   SpawnPermission::Limit::Own, SpawnPermission::LogLine::Counts});
}

void Ice::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectIced();
}
