/*
 * Renames the object on Awake; without a donor it keeps its name.
 */
#include "level/SetToPrefabName.h"

void SetToPrefabName::Awake() {
    if (const engine::GameObject* donor = _prefabNameDonor.Get()) GetGameObject().SetName(donor->Name());
}
