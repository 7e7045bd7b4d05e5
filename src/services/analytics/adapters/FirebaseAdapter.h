#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsDictionary.h"
#include "services/clients/Firebase.h"

namespace OrvModules::Analytics {

class AnalyticsModuleSettings;

// The module's way to the app-analytics service's client. Events wait in memory until the client's
// dependency check has answered; after a failed check they are dropped.
class FirebaseAdapter {
public:
    FirebaseAdapter();

    void Initialize(const AnalyticsModuleSettings& settings);
    void TrackEvent(const std::string& eventName, const AnalyticsDictionary* eventData);

    // One parameter per entry: blanks in keys become "_", values that read as a number are numbers.
    static std::vector<ServiceClients::Parameter> ToParameters(const AnalyticsDictionary* eventData);
    // Kept for the client's naming rules; names go out as they are.
    static void ValidateFirebaseParamName(std::string& /*name*/) {}

    // The running runtime's state of the client: enabled, and the check's answer (none yet).
    static bool IsEnabled();
    static std::optional<bool> HasDependenciesOk();

private:
    struct FirebaseEventCache {
        std::string eventName;
        std::vector<ServiceClients::Parameter> parameters;
    };
    // Shared with the check's continuation, which may outlive the adapter.
    struct Waiting {
        std::vector<FirebaseEventCache> events;
    };

    std::shared_ptr<Waiting> m_eventsToTrack = std::make_shared<Waiting>();
};

}  // namespace OrvModules::Analytics
