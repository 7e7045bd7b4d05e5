#pragma once

#include <memory>
#include <string>

#include "engine/io/JsonRecord.h"
#include "engine/io/PlayerPrefs.h"
#include "services/analytics/AUserData.h"

namespace OrvModules::Analytics {

// Reads a tracker's record from the key-value store, or makes a new one in its place.
class UserDataLoader {
public:
    // The stored record when its text parses into a valid record; otherwise (nothing stored, a damaged
    // text, an invalid record, each logged) a new record, initialised, saved under key.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& key) {
        const std::string text = engine::PlayerPrefs::GetString(key);
        if (!text.empty()) {
            auto record = std::make_shared<T>();
            bool parsed = true;
            try {
                engine::JsonRecord::ReadText(text, *record);
            } catch (const engine::JsonRecordError&) {
                parsed = false;
            }
            if (Accept(parsed, *record)) {
                // The record lives under the key it was asked for, whatever the stored text claims.
                record->playerPrefsKey = key;
                return record;
            }
        }
        return CreateNew<T>(key);
    }

    template <class T>
    static std::shared_ptr<T> CreateNew(const std::string& key) {
        auto record = std::make_shared<T>();
        Initialize(*record, key);
        return record;
    }

private:
    // Logs why a stored record is not taken.
    static bool Accept(bool parsed, const AUserData& record);
    static void Initialize(AUserData& record, const std::string& key);
};

}  // namespace OrvModules::Analytics
