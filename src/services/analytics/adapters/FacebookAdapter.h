#pragma once

namespace OrvModules::Analytics {

class AnalyticsModuleSettings;

// The module's way to the social platform's client, which is only initialised.
class FacebookAdapter {
public:
    void SetCollectAdvertiserID(bool collect);
    void Initialize(const AnalyticsModuleSettings& settings);
};

}  // namespace OrvModules::Analytics
