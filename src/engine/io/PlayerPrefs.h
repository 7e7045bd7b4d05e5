#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/KeyValueStore.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

// The application's persistent key-value store: one database, "playerprefs.db", in the persistent data
// folder, opened on first use and saved when the runtime shuts down. Changes reach the file on Save()
// (see KeyValueStore). A damaged database is moved aside with a logged error and the store starts
// empty. Static facade over the runtime's instance; main thread only.
class PlayerPrefs final : public RuntimeSystem {
public:
    static constexpr std::string_view FileName = "playerprefs.db";

    PlayerPrefs();

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // The store of the running runtime, opened on first use.
    static KeyValueStore& Store();

private:
    KeyValueStore _store;
};

}  // namespace engine
