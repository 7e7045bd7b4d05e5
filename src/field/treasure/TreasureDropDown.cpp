/*
 * Takes the item's kind from its object name, then checks the spawn permission with it.
 */
#include "field/treasure/TreasureDropDown.h"

#include "field/obstacles/SpawnPermission.h"

bool TreasureDropDown::CheckPermissionToSpawn() {
    SetObjectId(GetIdEnumByGameObjectName());
    return SpawnPermission::Check(
        SpawnPermission::OwnKind(GetObjectId(), SpawnPermission::LogLine::GoalCounts));
}
