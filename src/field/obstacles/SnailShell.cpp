#include "field/obstacles/SnailShell.h"

#include "core/events/EventsHolderAudio.h"
#include "field/obstacles/SpawnPermission.h"

void SnailShell::Substitute(float delay) {
    RemoveSelf(_goalIcons, delay, GetObjectId());
}

bool SnailShell::CheckPermissionToSpawn() {
    ReadKindFromName();
    return SpawnPermission::Check(SpawnPermission::OwnKind(GetObjectId()));
}

void SnailShell::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectSnailShell();
}
