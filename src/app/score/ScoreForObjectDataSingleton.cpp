#include "app/score/ScoreForObjectDataSingleton.h"

#include "engine/runtime/Debug.h"

void ScoreForObjectDataSingleton::OnEnable() {
    if (!_scoreForObjectsScriptObj)
        engine::Debug::LogError("\t someone appeals to singletone before it's ready ");
}

int ScoreForObjectDataSingleton::GetScoreForObject(PrefabName objectId) const {
    return RequireAsset(_scoreForObjectsScriptObj, "ScoreForObjectDataSingleton").GetScoreForObject(objectId);
}
