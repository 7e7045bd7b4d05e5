/*
 * Turns the configuration record into analytics user properties: the variant in use, and the
 * module's version, which comes from a constant and not from the record.
 */
#include "services/config/GameConfigurationUserData.h"

namespace OrvModules::GameConfiguration {

void GameConfigurationUserData::Populate(Analytics::AnalyticsDictionary& userProperties) const {
    userProperties.Add(UserData_GameConfigurationModule::CONFIG, config);
    userProperties.Add(UserData_GameConfigurationModule::GAME_CONFIGURATION_MODULE_VERSION,
                       std::string(UserData_GameConfigurationModule::VERSION));
}

}  // namespace OrvModules::GameConfiguration
