/*
 * Lets nlohmann::json convert to the settings record through the shared reader.
 */
#include "app/settings/GameSessionSettingsJsonData.h"

#include "app/assets/JsonRecordAdapter.h"

void from_json(const nlohmann::json& json, GameSessionSettingsJsonData& record) {
    ReadJsonRecordFrom(json, record);
}
