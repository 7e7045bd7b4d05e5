/*
 * Checks for the score table twice: a missing one is only logged on enabling, but throws on
 * lookup.
 */
#include "app/score/ScoreForObjectDataSingleton.h"

#include "engine/runtime/Debug.h"

void ScoreForObjectDataSingleton::OnEnable() {
    if (!HeldAsset()) engine::Debug::LogError("\t someone appeals to singletone before it's ready ");
}

int ScoreForObjectDataSingleton::GetScoreForObject(PrefabName objectId) const {
    return RequireAsset(HeldAsset(), "ScoreForObjectDataSingleton").GetScoreForObject(objectId);
}
