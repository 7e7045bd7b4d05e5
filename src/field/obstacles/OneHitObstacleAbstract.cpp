/*
 * Removes the object on its first break, using its own kind for both the request and the
 * permission.
 */
#include "field/obstacles/OneHitObstacleAbstract.h"

#include "field/obstacles/SpawnPermission.h"

void OneHitObstacleAbstract::Substitute(float delay) {
    RemoveSelf(_goalIcons, delay, GetObjectId());
}

bool OneHitObstacleAbstract::CheckPermissionToSpawn() {
    ReadKindFromName();
    return SpawnPermission::Check(SpawnPermission::OwnKind(GetObjectId()));
}
