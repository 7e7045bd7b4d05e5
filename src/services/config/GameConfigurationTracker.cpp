/*
 * Puts the given variant into the tracker's own record through a reference and saves it at once.
 */
#include "services/config/GameConfigurationTracker.h"

namespace OrvModules::GameConfiguration {

void GameConfigurationTracker::SetCurrentConfig(const std::string& variant) {
    GameConfigurationUserData& record = userData();
    record.config = variant;
    record.Save();
}

}  // namespace OrvModules::GameConfiguration
