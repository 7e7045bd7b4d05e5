/*
 * Builds the feeder address for a server type and checks that the selected server option can be
 * used.
 */
#include "services/config/server/OrvanConfigServerSettings.h"

#include <algorithm>

namespace OrvModules::GameConfiguration {

std::string OrvanConfigServerSettings::GetServerUrl(EServerType serverType) const {
    const std::string& endpoint =
        serverType == EServerType::PRODUCTION ? productionServerEndpoint : demoServerEndpoint;
    // An endpoint that is not set yields the bare path rather than an empty string.
    return endpoint + "/configuration-feeder";
}

bool OrvanConfigServerSettings::IsValid(std::vector<std::string>& messages) const {
    messages.clear();
    if (serverOptions.empty()) {
        messages.emplace_back("At least 1 server option has to be set");
    } else {
        // Equality compares appId and serverType only, so the empty serverName here does not
        // affect the search.
        const ConfigServerData selected{{}, selectedServerAppId, selectedServerType};
        const auto found = std::find(serverOptions.begin(), serverOptions.end(), selected);
        if (selectedServerAppId.empty() || found == serverOptions.end() || found->appId.empty()) {
            messages.emplace_back("the selected server option has to have 'appId' defined");
        }
    }
    return messages.empty();
}

}  // namespace OrvModules::GameConfiguration
