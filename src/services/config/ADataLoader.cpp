/*
 * Finds the shared tracker on first use and keeps it in m_tracker; a tracker assigned beforehand
 * is used instead.
 */
#include "services/config/ADataLoader.h"

#include "services/common/ServiceAssets.h"

namespace OrvModules::GameConfiguration {

const std::shared_ptr<GameConfigurationTracker>& ADataLoader::tracker() {
    if (m_tracker == nullptr) {
        m_tracker =
            services::ServiceAssets::Current().Get<GameConfigurationTracker>("GameConfigurationTracker");
    }
    return m_tracker;
}

}  // namespace OrvModules::GameConfiguration
