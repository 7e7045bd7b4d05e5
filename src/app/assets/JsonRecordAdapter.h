#pragma once

#include <nlohmann/json.hpp>

#include "engine/io/JsonRecord.h"

// FileIOTool parses texts with nlohmann's own document type and reads records through from_json; the game's
// records map their keys with engine::JsonRecord. Each record's from_json forwards here.
template <class T>
void ReadJsonRecordFrom(const nlohmann::json& json, T& record) {
    engine::JsonRecord::Read(engine::JsonDocument(json), record);
}
