#pragma once

#include <functional>
#include <string_view>

#include "engine/io/JsonRecord.h"

// Reads shipped JSON text resources into records.
class FileIOTool {
public:
    // Reads the text resource directoryPath + "/" + fileName from the application's resources (a name given
    // without extension finds "<name>.json" or "<name>.txt") into a new T, a JSON record whose keys map to
    // its fields by name; absent keys keep T's defaults. On success stores the record in `container`, logs
    // "\t Loaded textAsset file: <path>" and returns true. On any failure (no such resource, unparsable text,
    // a value of the wrong kind) logs "\t <error type>: <message>", leaves `container` untouched and returns
    // false.
    template <class T>
    static bool LoadJsonFile(std::string_view directoryPath, std::string_view fileName, T& container) {
        T record{};
        const bool loaded = Load(directoryPath, fileName,
                                 [&record](const engine::JsonDocument& json) { engine::JsonRecord::Read(json, record); });
        if (loaded) container = std::move(record);
        return loaded;
    }

private:
    static bool Load(std::string_view directoryPath, std::string_view fileName,
                     const std::function<void(const engine::JsonDocument&)>& read);
};
