/*
 * Looks up a kind's goal ids and hands them out by value.
 */
#include "level/CatalogueGoalIds.h"

#include "level/PlayableObjectPrefabHolder.h"

std::vector<std::string> CatalogueGoalIds::GetStringGoalIdArray(PrefabName objectId) const {
    // A null result becomes an empty list, so callers need no null check.
    const std::vector<std::string>* ids = _catalogue->GetStringGoalIdArrayWithVerification(objectId);
    return ids == nullptr ? std::vector<std::string>{} : *ids;
}
