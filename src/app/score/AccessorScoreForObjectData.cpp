/*
 * Forwards each read to the score table held at that moment. Nothing is cached here, so a replaced
 * table or a changed multiplier shows on the next call.
 */
#include "app/score/AccessorScoreForObjectData.h"

#include "app/score/ScoreForObjectDataSingleton.h"

namespace {

const ScoreForObjectsScriptObj& Table() {
    return RequireAsset(ScoreForObjectDataSingleton::Require().ScoreForObjectsScriptObj(),
                        "ScoreForObjectDataSingleton");
}

}  // namespace

float AccessorScoreForObjectData::ScoreMultiplier() {
    return Table().ScoreMultiplier();
}

int AccessorScoreForObjectData::ScorePerMove() {
    return Table().ScorePerMove();
}

int AccessorScoreForObjectData::GetScoreForObject(PrefabName objectId) {
    return ScoreForObjectDataSingleton::Require().GetScoreForObject(objectId);
}
