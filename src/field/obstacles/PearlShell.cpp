/*
 * Opens the shell by one state per break without collecting it, and weighs permission over the
 * whole family.
 */
#include "field/obstacles/PearlShell.h"

#include "core/events/EventsHolderAudio.h"
#include "field/obstacles/SpawnPermission.h"

void PearlShell::Substitute(float delay) {
    // The sound is asked for here because ReplaceByNextState requests none itself.
    PlaySoundOfDestruction();
    ReplaceByNextState(delay);
}

bool PearlShell::CheckPermissionToSpawn() {
    ReadKindFromName();
    return SpawnPermission::Check(
        SpawnPermission::Family(GetObjectId(), _allStatesPrefabs, SpawnPermission::LogLine::Counts));
}

void PearlShell::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectPearlShell();
}
