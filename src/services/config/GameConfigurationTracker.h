#pragma once

#include <string>

#include "services/analytics/AScriptableTracker.h"
#include "services/config/GameConfigurationUserData.h"

namespace OrvModules::GameConfiguration {

// The configuration module's tracker: reports the variant in use as the user property "config".
class GameConfigurationTracker : public Analytics::AScriptableTracker<GameConfigurationUserData> {
public:
    void Initialize() override {}
    std::string playerPrefsKey() const override { return "GameConfigurationModule_Analytics_UserData"; }

    void SetCurrentConfig(const std::string& variant);
};

}  // namespace OrvModules::GameConfiguration
