/*
 * Holds the configuration tracker's record and the property keys it reports under. The tracker
 * changes the variant and saves, ToJson writes the members listed in JsonFields, and Populate
 * hands the variant to analytics.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/io/JsonRecord.h"
#include "services/analytics/AUserData.h"

namespace OrvModules::GameConfiguration {

// The user-property keys and the version of the configuration module.
struct UserData_GameConfigurationModule {
    static constexpr const char* CONFIG = "config";
    static constexpr const char* GAME_CONFIGURATION_MODULE_VERSION = "game_configuration_module_version";
    static constexpr const char* VERSION = "1.6.8";
};

// The configuration tracker's record: the variant in use.
class GameConfigurationUserData : public Analytics::AUserData {
public:
    // Stands until a variant is set; it passes IsValid, which refuses only the empty text.
    std::string config = "UNDEFINED";

    void InitializeUserData() override {}
    bool IsValid() const override { return !config.empty(); }
    void Populate(Analytics::AnalyticsDictionary& userProperties) const override;
    std::string ToJson() const override { return engine::JsonRecord::WriteText(*this); }

    // These names are the keys in the written text, so renaming one changes the record's format.
    static constexpr auto JsonFields() {
        return std::make_tuple(
            engine::JsonField("playerPrefsKey", &GameConfigurationUserData::playerPrefsKey),
            engine::JsonField("config", &GameConfigurationUserData::config));
    }
};

}  // namespace OrvModules::GameConfiguration
