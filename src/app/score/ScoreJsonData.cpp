/*
 * Lets nlohmann::json convert to the score record through argument-dependent lookup.
 */
#include "app/score/ScoreJsonData.h"

#include "app/assets/JsonRecordAdapter.h"

void from_json(const nlohmann::json& json, ScoreJsonData& record) {
    ReadJsonRecordFrom(json, record);
}
