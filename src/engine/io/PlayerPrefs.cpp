/*
 * Forwards each static call to the one key-value store that the running runtime's instance holds.
 * Store() fetches that instance through GetOrAddSystem, so the first call of any kind, even
 * HasKey, runs the constructor and opens the database. Nothing is cached here.
 */
#include "engine/io/PlayerPrefs.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// The store has finished opening before the body runs, so a set RecoveredFile means the
// replacement is already in use and only the report is left to make.
PlayerPrefs::PlayerPrefs() : _store(Application::PersistentDataPath() / FileName) {
    if (const auto& aside = _store.RecoveredFile()) {
        Debug::LogError("The key-value store " + _store.File().string() + " was damaged; it was moved to " +
                        aside->string() + " and a new one was started");
    }
}

KeyValueStore& PlayerPrefs::Store() { return Runtime::Require().GetOrAddSystem<PlayerPrefs>()._store; }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace engine
