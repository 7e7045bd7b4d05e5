#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reads shipped JSON text resources into records.
class FileIOTool {
public:
    // Reads the text resource directoryPath + "/" + fileName from the application's resources (a name given
    // without extension finds "<name>.json" or "<name>.txt") and parses it into a new T through T's
    // from_json, which maps keys to fields by name and keeps T's defaults for absent keys. On success stores
    // the record in `container`, logs "\t Loaded textAsset file: <path>" and returns true. On any failure (no
    // such resource, unparsable text, a value of the wrong kind) logs "\t <error type>: <message>", leaves
    // `container` untouched and returns false.
    template <class T>
    static bool LoadJsonFile(std::string_view directoryPath, std::string_view fileName, T& container) {
        T record{};
        const bool loaded =
            Load(directoryPath, fileName, [&record](const nlohmann::json& json) { json.get_to(record); });
        if (loaded) container = std::move(record);
        return loaded;
    }

private:
    static bool Load(std::string_view directoryPath, std::string_view fileName,
                     const std::function<void(const nlohmann::json&)>& read);
};
