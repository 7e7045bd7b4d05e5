/*
 * The next state decides how a fish leaves: if it is the family's first state, the cycle is
 * complete and the fish goes as a goal; any other state is spawned and the fish is removed without
 * delay.
 */
#include "field/flower/Fugu.h"

#include "core/events/EventsHolderAudio.h"
#include "field/obstacles/SpawnPermission.h"

void Fugu::Substitute(float delay) {
    PlaySoundOfDestruction();
    const PrefabName first = FirstStateOf(_allStatesPrefabs);
    if (_nextState == first) {
        RemoveSelf({_goalSprite}, delay, first);
        return;
    }
    SpawnNextState(_nextState, false);
    RemoveWithRequest(PrefabName::Non, 0.0f);
}

bool Fugu::CheckPermissionToSpawn() {
    ReadKindFromName();
    return SpawnPermission::Check(
        SpawnPermission::Family(GetObjectId(), _allStatesPrefabs, SpawnPermission::LogLine::None));
}

void Fugu::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectFugu();
}
