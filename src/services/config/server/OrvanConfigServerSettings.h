#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/common/ScriptableAsset.h"

namespace OrvModules::GameConfiguration {

enum class EServerType : std::int32_t { DEVELOPMENT = 0, PRODUCTION = 1 };

// Which configuration server to ask, and how long to wait for it.
class OrvanConfigServerSettings : public services::ScriptableAsset {
public:
    struct ConfigServerData {
        std::string serverName;
        std::string appId;
        EServerType serverType = EServerType::DEVELOPMENT;

        bool operator==(const ConfigServerData& other) const {
            return appId == other.appId && serverType == other.serverType;
        }
    };

    // Seconds to wait before aborting call to server (the client-id and data-version requests).
    int requestTimeout = 4;
    std::vector<ConfigServerData> serverOptions;
    std::string selectedServerAppId;
    EServerType selectedServerType = EServerType::DEVELOPMENT;
    int selectedIndex = 0;
    // The two endpoints ("scheme://host[:port]"), editor data; none ships, so nothing is asked until set.
    std::string productionServerEndpoint;
    std::string demoServerEndpoint;

    // The endpoint of that type (the demo one for any type but production) + "/configuration-feeder".
    std::string GetServerUrl(EServerType serverType) const;

    // Fills messages (cleared first); true when there are none.
    bool IsValid(std::vector<std::string>& messages) const;
};

}  // namespace OrvModules::GameConfiguration
