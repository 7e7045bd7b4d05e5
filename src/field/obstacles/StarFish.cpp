#include "field/obstacles/StarFish.h"

#include "core/events/EventsHolderAudio.h"
#include "field/obstacles/SpawnPermission.h"

void StarFish::Substitute(float delay) {
    RemoveSelf(_goalIcons, delay, GetObjectId());
}

bool StarFish::CheckPermissionToSpawn() {
    ReadKindFromName();
    return SpawnPermission::Check(SpawnPermission::OwnKind(GetObjectId()));
}

void StarFish::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectStar();
}
